/*
 * Base behaviour of tool windows and the registry that makes them. A tool window deletes itself on
 * close, stores its setup, owns one Windows-menu action, and clears its window-table slot when a
 * close is accepted. ToolWindowRegistry holds one factory per ToolKind, indexed by the enum's
 * value.
 */
#include "app/shell/tool_window.h"

#include <array>

#include <QAction>
#include <QCloseEvent>
#include <QMenu>

QString MenuText(const QString& title) {
    QString text = title;
    // "Compound & Simple" becomes "Compound && Simple".
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

TToolWindow::TToolWindow(QWidget* owner, const ToolWindowContext& context)
    : QWidget(owner, Qt::Window)
    , m_context(context) {
    // After an accepted close the window is freed, so the QPointers held in slots and menus are
    // what turn null.
    setAttribute(Qt::WA_DeleteOnClose);
}

TToolWindow::~TToolWindow() {
    // If releaseSlot already deleted the action, the QPointer is null and this delete does
    // nothing.
    delete m_menuItem.data();
}

void TToolWindow::setupWindow(const ToolWindowSetup& setup) {
    m_setup = setup;
    show();
}

void TToolWindow::addToWindowsMenu(QMenu* menu) {
    if (menu == nullptr)
        return;
    // Owned by this window, so it leaves the menu when the window is freed.
    m_menuItem = new QAction(MenuText(windowTitle()), this);
    connect(m_menuItem, &QAction::triggered, this, &TToolWindow::bringToFront);
    // The action is the context object, so the title updates stop once the action is deleted.
    connect(this, &QWidget::windowTitleChanged, m_menuItem,
            [item = m_menuItem.data()](const QString& title) { item->setText(MenuText(title)); });
    menu->addAction(m_menuItem);
}

void TToolWindow::bringToFront() {
    if (isMinimized())
        showNormal();
    raise();
    activateWindow();
}

void TToolWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    // Released only when the close is accepted; a subclass that ignores the event keeps its slot
    // and its menu item.
    if (event->isAccepted())
        releaseSlot();
}

void TToolWindow::releaseSlot() {
    // The slot is cleared only while it still points at this window, so a slot already taken by
    // another window is left alone.
    if (m_setup.slot != nullptr && m_setup.slot->window == this)
        m_setup.slot->window = nullptr;
    m_setup.slot = nullptr;
    delete m_menuItem.data();
}

void ToolWindowRegistry::add(ToolKind kind, ToolWindowFactory factory) {
    // The enum's value is the index, 0 to 8 for the nine kinds.
    m_factories[static_cast<std::size_t>(kind)] = std::move(factory);
}

void ToolWindowRegistry::remove(ToolKind kind) {
    m_factories[static_cast<std::size_t>(kind)] = nullptr;
}

bool ToolWindowRegistry::has(ToolKind kind) const {
    return static_cast<bool>(m_factories[static_cast<std::size_t>(kind)]);
}

TToolWindow* ToolWindowRegistry::create(ToolKind kind, QWidget* owner,
                                        const ToolWindowContext& context) const {
    const ToolWindowFactory& factory = m_factories[static_cast<std::size_t>(kind)];
    // Null for a kind never registered or removed with remove.
    return factory ? factory(owner, context) : nullptr;
}
