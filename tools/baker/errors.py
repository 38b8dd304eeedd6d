class BakeError(Exception):
    """A fault in the sources, worded for whoever has to mend it."""
