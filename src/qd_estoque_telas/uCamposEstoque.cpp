#include "uCamposEstoque.h"

#include <CustomEdit.h>
#include <SysUtils.h>
#include <ztDBEdits.h>

#include <QDate>
#include <QDateEdit>
#include <QToolButton>

namespace uCamposEstoque {

TztEdit* SoLeitura(QWidget* Pai, const char* Nome) {
    auto* e = new TztEdit(Pai, QString::fromLatin1(Nome));
    e->SetReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

QString CodigoProduto(const TztCustomEdit& Edit) {
    const QString texto = Edit.text().trimmed();
    bool numero = false;
    const qint64 valor = texto.toLongLong(&numero);
    if (Edit.EditStyle() != esInteger || Edit.DecimalPlaces() <= 0 || !numero) return texto;
    return QStringLiteral("%1").arg(valor, Edit.DecimalPlaces(), 10, QLatin1Char('0'));
}

QToolButton* BotaoPesquisa(QWidget* Pai, const char* Nome, const char* Dica) {
    auto* b = new QToolButton(Pai);
    b->setObjectName(QString::fromLatin1(Nome));
    b->setToolTip(QString::fromUtf8(Dica));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

TDBEdit* CampoDB(QWidget* Pai, const char* Nome, TDataSource& Fonte, const char* Campo, bool SoLeitura) {
    auto* e = new TDBEdit(Pai, QString::fromLatin1(Nome));
    e->SetDataSource(&Fonte);
    e->SetDataField(QString::fromLatin1(Campo));
    if (SoLeitura) {
        e->SetReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
    }
    return e;
}

QDateEdit* NovaData(QWidget* Pai, const char* Nome) {
    auto* d = new QDateEdit(Pai);
    d->setObjectName(QString::fromLatin1(Nome));
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    d->setDate(QDate(1899, 12, 30).addDays(qint64(Date().Value())));
    return d;
}

}  // namespace uCamposEstoque
