/*
 * Maintains the scene tree: transforms and paint are worked out on demand from the parent chain,
 * and nodes are taken on and off the stage. `adopt` links a child, then brings it as far into the
 * stage as this node has come; `detach` exits and unlinks it, and `removeFromParent` adds the
 * cleanup that ends actions and timers. `m_children` stays sorted by z, which both drawing walks
 * rely on.
 */
#include "scene/Node.h"

#include "actions/Action.h"
#include "render/Renderer.h"

namespace engine {

Node::Node() = default;

Node::~Node() {
    // A child held by another `Ref` outlives this node and must not keep a dangling parent.
    for (Node* child : m_children)
        child->m_parent = nullptr;
}

Transform Node::toParent() const {
    Transform map{{m_scale.x, 0}, {0, m_scale.y}, {}};
    if (m_rotation != 0) {
        const float sine = std::sin(radians(m_rotation));
        const float cosine = std::cos(radians(m_rotation));
        map.xAxis = Vec2(cosine, -sine) * m_scale.x;
        map.yAxis = Vec2(sine, cosine) * m_scale.y;
    }
    const Vec2 pivot(m_anchor.x * m_size.width, m_anchor.y * m_size.height);
    // Shifts the origin so that the pivot lands on the position: with anchor (0.5, 0.5), size 100
    // by 50, scale 2 and position (200, 100), the scaled pivot is (100, 50), and so is the origin.
    // When placed by corner, the unscaled pivot (50, 25) is added.
    map.origin = m_position + ((m_placedByCorner ? pivot : Vec2()) - map.turn(pivot));
    return map;
}

Transform Node::toWorld() const {
    return m_parent ? m_parent->toWorld() * toParent() : toParent();
}

Paint Node::paint() const {
    if (!m_inheritsPaint || !m_parent)
        return m_paint;
    const Paint outer = m_parent->paint();
    // 255 counts as 1: 128 under 128 gives 16384 / 255 = 64.
    const auto both = [](int own, int inherited) { return static_cast<std::uint8_t>(own * inherited / 255); };
    const Color own = m_paint.color;
    return {{both(own.r, outer.color.r), both(own.g, outer.color.g), both(own.b, outer.color.b)},
            both(m_paint.opacity, outer.opacity),
            m_paint.additive};
}

void Node::adopt(Node* child, int z, std::optional<int> tag) {
    if (!child)
        return;
    // Detaching does not clean up, so actions and timers survive a move to another parent.
    child->detach();
    child->m_parent = this;
    child->m_zOrder = z;
    child->m_tag = tag.value_or(child->m_tag);
    insertChild(child);
    if (m_onStage)
        child->enter();
    if (m_settled)
        child->finishEntering();
}

void Node::insertChild(Node* child) {
    const auto zOf = [](const Ref<Node>& node) { return node->m_zOrder; };
    // Lands after its equals: a new 0 among 0, 0, 1 goes to index 2.
    m_children.insert(std::ranges::upper_bound(m_children, child->m_zOrder, {}, zOf), child);
}

void Node::setZOrder(int z) {
    if (z == m_zOrder)
        return;
    m_zOrder = z;
    if (m_parent) {
        // Erasing drops the parent's reference, so the node must be kept alive until it is
        // inserted again.
        keepForFrame();
        std::erase(m_parent->m_children, this);
        m_parent->insertChild(this);
    }
}

void Node::detach() {
    if (!m_parent)
        return;
    keepForFrame();
    exit();
    // The hooks that `exit` runs may already have detached this node, hence the second look at the
    // parent.
    if (m_parent)
        std::erase(std::exchange(m_parent, nullptr)->m_children, this);
}

void Node::removeFromParent() {
    const Ref<Node> alive = this;
    detach();
    cleanup();
}

void Node::removeChildByTag(int tag) {
    if (Node* child = childByTag(tag))
        child->removeFromParent();
}

void Node::removeAllChildren() {
    while (!m_children.empty())
        m_children.back()->removeFromParent();
}

void Node::run(Action* action, int tag) {
    if (!action)
        return;
    action->setTag(tag);
    m_actions.emplace_back(action);
    action->start(*this);
}

void Node::stopActionByTag(int tag) {
    const auto found =
        std::ranges::find(m_actions, tag, [](const Ref<Action>& action) { return action->tag(); });
    if (found == m_actions.end())
        return;
    const Ref<Action> action = *found;
    // Off the list before `stop`, which may lead to further changes of the list; the `Ref` keeps
    // the action alive.
    m_actions.erase(found);
    action->stop();
}

void Node::stopAllActions() {
    for (Action* action : std::exchange(m_actions, {}))
        action->stop();
}

void Node::addTimer(Timer timer) {
    static std::uint64_t scheduledSoFar = 0;
    for (const auto& running : m_timers) {
        // A timer that is already running keeps its `waited` and `order`.
        if (running->selector == timer.selector) {
            running->interval = timer.interval;
            running->repeats = timer.repeats;
            return;
        }
    }
    timer.order = ++scheduledSoFar;
    m_timers.push_back(std::make_shared<Timer>(std::move(timer)));
}

void Node::removeTimer(Selector selector) {
    // The predicate assigns as well as tests: `cancelled` also stops a timer that the scheduler
    // has already gathered for this step.
    std::erase_if(m_timers,
                  [&](const auto& timer) { return timer->cancelled = timer->selector == selector; });
}

void Node::visit(Renderer& renderer, const Transform& parentToWorld) {
    if (!m_visible)
        return;
    const Transform transform = parentToWorld * toParent();
    const bool clips = beforeDraw(renderer);
    const bool beginsSubpixel = m_subpixel && !renderer.setSubpixel(true);

    auto child = m_children.begin();
    for (; child != m_children.end() && (*child)->m_zOrder < 0; ++child)
        (*child)->visit(renderer, transform);
    // Set only now, as the children drawn first have set their own transforms.
    renderer.setTransform(transform);
    draw(renderer);
    for (; child != m_children.end(); ++child)
        (*child)->visit(renderer, transform);

    if (beginsSubpixel)
        renderer.setSubpixel(false);
    if (clips)
        afterDraw(renderer);
}

bool Node::beforeDraw(Renderer& renderer) const {
    const auto window = clipWindow();
    if (window)
        renderer.pushClip(*window);
    return window.has_value();
}

void Node::afterDraw(Renderer& renderer) {
    renderer.popClip();
}

void Node::forEachVisible(const std::function<void(const Node&)>& visitor) const {
    if (!m_visible)
        return;
    auto child = m_children.begin();
    for (; child != m_children.end() && (*child)->m_zOrder < 0; ++child)
        (*child)->forEachVisible(visitor);
    visitor(*this);
    for (; child != m_children.end(); ++child)
        (*child)->forEachVisible(visitor);
}

// The hooks below may add and remove nodes, so each walk goes over a copy of the children.

void Node::enter() {
    if (std::exchange(m_onStage, true))
        return;
    didEnter();
    for (Node* child : std::vector(m_children)) {
        // A hook may have taken this node off the stage or moved the child; a child that `adopt`
        // has already entered returns at once.
        if (m_onStage && child->m_parent == this)
            child->enter();
    }
}

void Node::finishEntering() {
    if (!m_onStage || std::exchange(m_settled, true))
        return;
    onTransitionFinished();
    for (Node* child : std::vector(m_children))
        child->finishEntering();
}

void Node::exit() {
    if (!std::exchange(m_onStage, false))
        return;
    m_settled = false;
    // Children leave before their parent's `onExit`, the reverse of entering.
    for (Node* child : std::vector(m_children))
        child->exit();
    onExit();
}

void Node::cleanup() {
    stopAllActions();
    for (const auto& timer : std::exchange(m_timers, {}))
        timer->cancelled = true;
    didCleanUp();
    onCleanup();
    for (Node* child : std::vector(m_children))
        child->cleanup();
}

} // namespace engine
