#pragma once

#include "scene/Node.h"

/// The host's about page, laid over the running scene. A box of the window system would hold up the game's
/// loop, and with it the signals that ask the game to save and end.
class AboutBox {
public:
    void open();

    /// Tells whether it was open.
    bool close();

private:
    engine::Ref<engine::Node> m_shade; ///< Dims the scene and holds the box.
};
