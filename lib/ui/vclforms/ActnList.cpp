#include "ActnList.h"

#include "Guard.h"

#include <QKeySequence>
#include <QPointer>

TAction::TAction(TActionList* Lista, const QString& Nome) : QAction(Lista) {
    setObjectName(Nome);
    if (Lista) Lista->Adicionar(this);
    connect(this, &QAction::triggered, this, [this] { Execute(); });
}

TAction::TAction(QObject* Owner, const QString& Nome) : QAction(Owner) {
    setObjectName(Nome);
    connect(this, &QAction::triggered, this, [this] { Execute(); });
}

TAction::~TAction() {
    if (FLista) FLista->Remover(this);
}

void TAction::SetHint(const QString& Texto) {
    setToolTip(Texto);
    setStatusTip(Texto);
}

// As the VCL: the enabling rule runs first, so a shortcut pressed before the
// idle cycle caught up cannot run a disabled command.
bool TAction::Execute() {
    Update();
    if (!isEnabled() || !OnExecute) return false;
    Guard([this] { OnExecute(*this); });
    return true;
}

void TAction::Update() {
    if (OnUpdate) Guard([this] { OnUpdate(*this); });
}

TActionList::TActionList(QObject* Owner) : QObject(Owner) {}

TActionList::~TActionList() {
    for (TAction* a : FActions) a->FLista = nullptr;
}

void TActionList::UpdateActions() {
    QList<QPointer<TAction>> acoes;
    for (TAction* a : FActions) acoes.append(a);
    for (const QPointer<TAction>& a : acoes)
        if (a) a->Update();
}

// The shortcuts of a list's actions are not Qt shortcuts: the key dispatcher
// runs them for the list's form (TActionList::ExecutarAtalho), so a key whose
// action has no handler or is disabled still reaches FormKeyDown.
void TActionList::Adicionar(TAction* Acao) {
    Acao->FLista = this;
    FActions.append(Acao);
}

bool TActionList::ExecutarAtalho(const QKeySequence& Tecla) {
    for (TAction* a : FActions)
        if (a->shortcuts().contains(Tecla)) return a->Execute();
    return false;
}

void TActionList::Remover(TAction* Acao) { FActions.removeAll(Acao); }
