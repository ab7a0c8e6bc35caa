#include "uTelasSugestaoCompra.h"

#include "uCompras.h"

#include <ActnList.h>
#include <DateUtils.h>
#include <Guard.h>
#include <IniFiles.h>
#include <Variants.h>
#include <dmUsuarios.h>
#include <uAppCore.h>
#include <ztButton.h>
#include <ztDBCtrls.h>

#include <QFile>

namespace uTelasSugestaoCompra {

using uCompras::Tx;

const QColor Cinza(230, 230, 230);
const QColor VerdeDinheiro(192, 220, 192);
const QColor Amarelo(254, 226, 131);

TztDBGrid* NovaGrade(QWidget* Pai, const char* Nome, TDataSource& Fonte, const char* Dica) {
    auto* g = new TztDBGrid(Pai, QString::fromLatin1(Nome));
    g->SetDataSource(&Fonte);
    if (Dica) g->setToolTip(Tx(Dica));
    return g;
}

TztButton* NovoBotao(QWidget* Pai, const char* Nome, const char* Texto) {
    auto* b = new TztButton(Pai, QString::fromLatin1(Nome));
    b->SetCaption(Tx(Texto));
    return b;
}

TAction* NovaAcao(TActionList& Lista, const char* Nome, const char* Texto, const char* Dica) {
    auto* a = new TAction(&Lista, QString::fromLatin1(Nome));
    a->SetCaption(Tx(Texto));
    if (Dica) a->SetHint(Tx(Dica));
    return a;
}

bool Editando(const TDataSet& D) { return D.State() == dsEdit || D.State() == dsInsert; }

void ExigirDireito(const char* Chave) {
    if (!UsuarioLogado || !UsuarioLogado->Permissoes().PodeAcessar(QLatin1String(Chave)))
        throw ESecurityError(Tx("Acesso negado"));
}

void CarregarColunas(TDBGrid& Grade, const char* Arquivo) {
    const QString arquivo = QString::fromLatin1(Arquivo);
    if (!QFile::exists(arquivo)) return;
    const bool legivel = TMemIniFile(arquivo).ReadInteger(QStringLiteral("Colunas"), QStringLiteral("Count"), 0) > 0;
    if (!legivel || !Guard([&] { Grade.LoadColumnsFromFile(arquivo); })) QFile::remove(arquivo);
}

int DiaDe(const QVariant& Data) { return Data.isNull() ? 0 : int(DateOf(VarToDateTime(Data)).Value()); }

}  // namespace uTelasSugestaoCompra
