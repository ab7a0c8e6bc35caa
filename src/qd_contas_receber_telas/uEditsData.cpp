/*
 * Creates date edits and their up-down arrows, which both change the date through PassarData, so
 * keys and clicks treat an empty edit alike. An event filter turns a key press into a number of
 * days; an arrow's click handler carries its own step of one day.
 */
#include "uEditsData.h"

#include <CustomEdit.h>
#include <DateUtils.h>
#include <Forms.h>
#include <Guard.h>

#include <QEvent>
#include <QKeyEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace uEditsData_impl {

class TPassosData : public QObject {
public:
    using QObject::QObject;
    // The cast to TztEdit holds because NovoEditData installs this filter on the edit it creates.
    // Returning true consumes a stepping key, even on an empty edit; other keys go on to the edit.
    bool eventFilter(QObject* Alvo, QEvent* Evento) override {
        if (Evento->type() != QEvent::KeyPress) return false;
        int dias = 0;
        switch (VirtualKey(static_cast<QKeyEvent*>(Evento)->key())) {
            case VK_PRIOR: dias = 10; break;
            case VK_NEXT: dias = -10; break;
            case VK_UP: dias = 1; break;
            case VK_DOWN: dias = -1; break;
            default: return false;
        }
        auto* edit = static_cast<TztEdit*>(Alvo);
        Guard([&] { PassarData(edit, dias); });
        return true;
    }
};

}  // namespace uEditsData_impl

using namespace uEditsData_impl;

TztEdit* NovoEditData(QWidget* Pai, const QString& Nome) {
    auto* e = new TztEdit(Pai, Nome);
    e->SetEditStyle(esDateTime);
    e->SetDateFormat(QStringLiteral("dd/mm/yyyy"));
    e->setFixedWidth(90);
    // The edit is the filter's parent and deletes it.
    e->installEventFilter(new TPassosData(e));
    return e;
}

void PassarData(TztEdit* Edit, int Dias) {
    if (Edit->IsEmpty()) return;
    Edit->SetAsDateTime(IncDay(Edit->AsDateTime(), Dias));
}

QWidget* NovoUpDownData(QWidget* Pai, const QString& Nome, TztEdit* Edit) {
    auto* caixa = new QWidget(Pai);
    caixa->setObjectName(Nome);
    auto* v = new QVBoxLayout(caixa);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    for (const int passo : {1, -1}) {
        auto* b = new QToolButton(caixa);
        b->setObjectName(Nome + (passo > 0 ? QStringLiteral("Up") : QStringLiteral("Down")));
        b->setArrowType(passo > 0 ? Qt::UpArrow : Qt::DownArrow);
        b->setFixedSize(16, 11);
        // Without focus on the arrows, a click leaves the keyboard in the edit.
        b->setFocusPolicy(Qt::NoFocus);
        // The handler keeps a bare pointer, so Edit must live as long as the arrows can be
        // clicked.
        Ligar(b, &QToolButton::clicked, caixa, [Edit, passo] { PassarData(Edit, passo); });
        v->addWidget(b);
    }
    return caixa;
}
