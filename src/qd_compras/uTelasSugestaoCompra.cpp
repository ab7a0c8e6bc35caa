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

void DefinirColunasPaineis(TDBGrid& Semelhantes, TDBGrid& MediaVendas) {
    for (const auto& [campo, titulo, largura] :
         {std::tuple{"AREFERENCIA", "Referência", 110}, {"NESTOQATUAL", "Estoq. Disp.", 76}, {"MEDIA", "Méd. 4m", 60},
          {"QTDE_AG_CHEGADA", "Ag. Cheg", 60}, {"AUNIDADE", "UN", 36}, {"NPRECOVENDA", "Preço Venda", 80},
          {"ADESCRICAO", "Descrição", 200}})
        Semelhantes.Columns().Add(QString::fromLatin1(campo), Tx(titulo)).SetWidth(largura);
    for (const auto& [campo, titulo] : {std::pair{"m_01", "Mês 1"}, {"m_02", "Mês 2"}, {"m_03", "Mês 3"},
                                        {"m_04", "Mês 4"}, {"media", "Média"}, {"unidade", "Und"}})
        MediaVendas.Columns().Add(QString::fromLatin1(campo), Tx(titulo)).SetWidth(62);
    MediaVendas.OnGetCellStyle = [](int, TColumn& C, TCellStyle& S) {
        if (C.FieldName() == u"media") S.Background = QColor(210, 236, 204);
    };
}

void CarregarColunas(TDBGrid& Grade, const char* Arquivo) {
    const QString arquivo = QString::fromLatin1(Arquivo);
    if (!QFile::exists(arquivo)) return;
    const bool legivel = TMemIniFile(arquivo).ReadInteger(QStringLiteral("Colunas"), QStringLiteral("Count"), 0) > 0;
    if (!legivel || !Guard([&] { Grade.LoadColumnsFromFile(arquivo); })) QFile::remove(arquivo);
}

int DiaDe(const QVariant& Data) { return Data.isNull() ? 0 : int(DateOf(VarToDateTime(Data)).Value()); }

}  // namespace uTelasSugestaoCompra
