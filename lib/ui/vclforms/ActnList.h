// Delphi's actions: a command with its caption, hint, shortcut and enabling
// rule, shared by menu items, toolbar buttons and keys. The enabling rules
// (OnUpdate) run in the idle cycle, as the old program's did: when the event
// loop is about to wait, at most every 50 ms, for the action lists of the
// active window. Tests call UpdateActions() themselves.
#pragma once

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>

class TActionList;

class TAction : public QAction {
    Q_OBJECT
public:
    explicit TAction(TActionList* Lista, const QString& Nome = {});
    explicit TAction(QObject* Owner, const QString& Nome = {});
    ~TAction() override;

    QString Caption() const { return text(); }
    void SetCaption(const QString& Texto) { setText(Texto); }
    QString Hint() const { return toolTip(); }
    void SetHint(const QString& Texto);
    QString Category() const { return FCategory; }
    void SetCategory(const QString& Texto) { FCategory = Texto; }
    int ImageIndex() const { return FImageIndex; }
    void SetImageIndex(int Indice) { FImageIndex = Indice; }
    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool Valor) { setEnabled(Valor); }
    bool Visible() const { return isVisible(); }
    void SetVisible(bool Valor) { setVisible(Valor); }
    bool Checked() const { return isChecked(); }
    void SetChecked(bool Valor) { setChecked(Valor); }
    void SetShortCut(const QKeySequence& Tecla) { setShortcut(Tecla); }

    std::function<void(TAction& Sender)> OnExecute;
    std::function<void(TAction& Sender)> OnUpdate;

    // Runs OnExecute when the action is enabled (guarded); true when it ran.
    bool Execute();
    // Runs OnUpdate (guarded).
    void Update();

private:
    friend class TActionList;
    QString FCategory;
    int FImageIndex = -1;
    TActionList* FLista = nullptr;   // not owned; cleared when the list goes first
};

class TActionList : public QObject {
    Q_OBJECT
public:
    explicit TActionList(QObject* Owner = nullptr);
    ~TActionList() override;
    const QList<TAction*>& Actions() const { return FActions; }
    // OnUpdate of every action of the list.
    void UpdateActions();
    // The VCL's IsShortCut: the first action with the key decides; true when
    // it ran (enabled, with OnExecute), so the key is consumed.
    bool ExecutarAtalho(const QKeySequence& Tecla);

private:
    friend class TAction;
    void Adicionar(TAction* Acao);
    void Remover(TAction* Acao);
    QList<TAction*> FActions;
};
