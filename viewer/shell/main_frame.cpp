/*
 * Builds the main window from the command table and ties its parts to the map view. Each command
 * gets one shared QAction, so menu, tool bar, shortcuts and requests from the view all trigger the
 * same object. An action starts disabled; ConnectCommand enables it and gives it a handler, which
 * runs only if the beforeCommand_ hook lets it. On its first activation the window is fitted to
 * the screen's work area, unless its geometry is to be kept.
 */
#include "viewer/shell/main_frame.h"

#include <QEvent>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QStackedWidget>
#include <QStatusBar>

#include "viewer/shell/command_table.h"
#include "viewer/shell/toolbar_icons.h"
#include "viewer/tools/cursor_readout_tracker.h"
#include "viewer/view/map_view.h"

namespace velmor {
namespace {

QString Text(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Commands whose check mark follows the display state.
constexpr int kCheckableCommands[] = {
    kCmdMap,       kCmdLegend,           kCmdScaleBar,           kCmdWorldGrid,
    kCmdMeshLines, kCmdDeclinationLines, kCmdBasicDivisionLines, kCmdSeamless};

}  // namespace

QString CMainFrame::ProgramTitle() {
  return QStringLiteral("ルセナ（地図画像）表示ソフト Ver.4.2");
}

CMainFrame::CMainFrame(AppPaths& paths, DisplayRecords& records, QWidget* parent)
    : QMainWindow(parent), paths_(paths) {
  view_ = new CVelmor3View(paths_, records, this);
  // The map view, or in its place the seamless map.
  centre_ = new QStackedWidget(this);
  centre_->addWidget(view_);
  setCentralWidget(centre_);
  // The order matters: menus, tool bar and readout look up the actions made first, and
  // ConnectReadout also needs the pane that CreateStatusBar makes.
  CreateActions();
  CreateMenus();
  CreateToolBar();
  CreateStatusBar();
  ConnectReadout(records);
  SetDocumentTitle(QStringLiteral("無題"));
  connect(view_, &CVelmor3View::documentTitleChanged, this, &CMainFrame::SetDocumentTitle);
  connect(view_, &CVelmor3View::exitRequested, this, &QWidget::close);
  connect(view_, &CVelmor3View::statusTextChanged, this, &CMainFrame::SetMessagePane);
  connect(view_, &CVelmor3View::commandRequested, this, [this](int id) {
    QAction* command = action(id);
    // Going through the action gives a request from the view the same beforeCommand_ hook as a
    // menu click.
    if (command != nullptr && command->isEnabled()) command->trigger();
  });
  resize(1000, 750);
}

void CMainFrame::CreateActions() {
  for (const CommandText& command : Commands()) {
    auto* action = new QAction(Text(command.menuText), this);
    action->setStatusTip(Text(command.prompt));
    if (!command.toolTip.empty()) action->setToolTip(Text(command.toolTip));
    action->setIcon(ToolBarIcon(command.id));
    action->setIconVisibleInMenu(false);
    // Disabled until its feature connects it.
    action->setEnabled(false);
    actions_.insert(command.id, action);
  }
  // Each id listed must have an entry in Commands(): operator[] yields a null pointer for an
  // unknown one.
  for (int id : kCheckableCommands) actions_[id]->setCheckable(true);
  // The menu text already shows "Ctrl+O": the key is a shortcut of the
  // window, not of the action, so the menu does not show it twice.
  auto* openKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_O), this);
  connect(openKey, &QShortcut::activated, actions_[kCmdOpen], &QAction::trigger);
  auto* findKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), this);
  connect(findKey, &QShortcut::activated, actions_[kCmdFindSheet], &QAction::trigger);

  ConnectCommand(kCmdExit, [this] { close(); });
  QAction* toolBarToggle = actions_[kCmdToggleToolBar];
  QAction* statusBarToggle = actions_[kCmdToggleStatusBar];
  toolBarToggle->setCheckable(true);
  statusBarToggle->setCheckable(true);
  // Checked before the toggled signals are connected: the tool bar does not exist yet, and the
  // lambda below would call setVisible on it.
  toolBarToggle->setChecked(true);
  statusBarToggle->setChecked(true);
  toolBarToggle->setEnabled(true);
  statusBarToggle->setEnabled(true);
  // These two act on toggled, so they also follow setChecked, and they do not pass through
  // beforeCommand_.
  connect(toolBarToggle, &QAction::toggled, this, [this](bool on) { toolBar_->setVisible(on); });
  connect(statusBarToggle, &QAction::toggled, this,
          [this](bool on) { statusBar()->setVisible(on); });
}

// Ignores an id without an action. Handlers add up: connecting the same id twice runs both.
// beforeCommand_ is read at each trigger, and true from it swallows the command.
void CMainFrame::ConnectCommand(int commandId, std::function<void()> handler) {
  QAction* action = actions_.value(commandId);
  if (action == nullptr) return;
  connect(action, &QAction::triggered, this, [this, commandId, handler = std::move(handler)] {
    if (beforeCommand_ && beforeCommand_(commandId)) return;
    handler();
  });
  action->setEnabled(true);
}

void CMainFrame::CreateMenus() {
  std::function<void(QMenu*, std::span<const MenuEntry>)> fill =
      [&](QMenu* menu, std::span<const MenuEntry> entries) {
        for (const MenuEntry& entry : entries) {
          // The sub-menu test comes first because such an entry may leave id at its default 0,
          // which would otherwise make it a separator.
          if (!entry.subMenu.empty()) {
            fill(menu->addMenu(Text(entry.subMenuTitle)), entry.subMenu);
          } else if (entry.id == 0) {
            menu->addSeparator();
          } else {
            menu->addAction(actions_[entry.id]);
          }
        }
      };
  for (const PopupMenu& popup : MainMenu())
    fill(menuBar()->addMenu(Text(popup.title)), popup.entries);
}

void CMainFrame::CreateToolBar() {
  toolBar_ = new QToolBar(QStringLiteral("ツール バー"), this);
  toolBar_->setObjectName(QStringLiteral("toolBar1001"));
  toolBar_->setIconSize(QSize(20, 20));
  toolBar_->setMovable(true);
  toolBar_->setFloatable(true);
  toolBar_->setAllowedAreas(Qt::AllToolBarAreas);
  for (int id : ToolBarLayout()) {
    if (id == 0) {
      toolBar_->addSeparator();
    } else {
      toolBar_->addAction(actions_[id]);
    }
  }
  addToolBar(Qt::TopToolBarArea, toolBar_);
  // The other half of the toggle, for a tool bar hidden by other means than the menu. The two
  // connections do not loop, as setChecked emits nothing when the state is unchanged.
  connect(toolBar_, &QToolBar::visibilityChanged, actions_[kCmdToggleToolBar],
          &QAction::setChecked);
}

void CMainFrame::CreateStatusBar() {
  // The message pane is a normal widget: highlighted commands' prompts
  // replace it while shown, as prompts do.
  messagePane_ = new QLabel(QStringLiteral("レディ"), this);
  messagePane_->setObjectName(QStringLiteral("messagePane"));
  // Stretch 1 gives this pane the spare width. The panes added as permanent below stay visible
  // while a prompt covers it.
  statusBar()->addWidget(messagePane_, 1);
  // The scale of the map on the screen.
  scalePane_ = new QLabel(this);
  scalePane_->setObjectName(QStringLiteral("scalePane"));
  statusBar()->addPermanentWidget(scalePane_);
  // The cursor's position; tool messages keep the message pane.
  readoutPane_ = new QLabel(this);
  readoutPane_->setObjectName(QStringLiteral("readoutPane"));
  statusBar()->addPermanentWidget(readoutPane_);
  // The lock indicators cannot be read portably on every desktop; they are
  // shown in their off state.
  for (const char* indicator : {"カナ", "CAP", "NUM", "SCRL"}) {
    auto* pane = new QLabel(QString::fromUtf8(indicator), this);
    pane->setEnabled(false);
    pane->setAlignment(Qt::AlignCenter);
    pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(pane->text()) + 12);
    statusBar()->addPermanentWidget(pane);
  }
}

void CMainFrame::ConnectReadout(DisplayRecords& records) {
  readout_ = new CursorReadoutTracker(*view_, records, paths_);
  connect(readout_, &CursorReadoutTracker::readoutChanged, readoutPane_, &QLabel::setText);
  ConnectCommand(kCmdCopyPosition, [this] {
    if (!readout_->CopyToClipboard())
      SetMessagePane(QStringLiteral("コピーする座標がありません。"));
  });
  auto* copyKey = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), this);
  connect(copyKey, &QShortcut::activated, actions_[kCmdCopyPosition], &QAction::trigger);
}

void CMainFrame::SetMessagePane(const QString& text) { messagePane_->setText(text); }

void CMainFrame::SetReadoutText(const QString& text) { readoutPane_->setText(text); }

QString CMainFrame::readoutText() const { return readoutPane_->text(); }

QString CMainFrame::messagePaneText() const { return messagePane_->text(); }

void CMainFrame::SetDocumentTitle(const QString& title) {
  // Both arguments are filled in one pass, so a title that contains %2 is left as it is.
  setWindowTitle(QStringLiteral("%1 - %2").arg(title, ProgramTitle()));
}

bool CMainFrame::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate && firstActivationPending_) {
    // Cleared first, since changing the window state below can bring another activation event.
    firstActivationPending_ = false;
    OnFirstActivation();
  }
  return QMainWindow::event(event);
}

void CMainFrame::OnFirstActivation() {
  QScreen* screen = this->screen();
  if (screen == nullptr) return;
  paths_.screenColourDepth = static_cast<std::int16_t>(screen->depth());
  if (keepGeometry_) {
    emit firstActivated();
    return;
  }
  // The work area becomes the normal (restored) rectangle; the show state stays.
  const QRect workArea = screen->availableGeometry();
  // resize takes the size without the frame, so borders and title bar are subtracted: a work area
  // of 1920 by 1040 with a frame of 16 by 39 gives 1904 by 1001.
  const QSize frameExtra = frameGeometry().size() - geometry().size();
  const Qt::WindowStates state = windowState();
  // A maximised window is made normal first, so that move and resize set the rectangle it later
  // returns to; the old state is put back afterwards.
  if (state != Qt::WindowNoState) setWindowState(Qt::WindowNoState);
  move(workArea.topLeft());
  resize(workArea.size() - frameExtra);
  if (state != Qt::WindowNoState) setWindowState(state);
  emit firstActivated();
}

}  // namespace velmor
