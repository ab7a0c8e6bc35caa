#include "fmDlgItensIncosistenteNFePedCompra.h"


#include <DBGrids.h>
#include <Forms.h>
#include <Guard.h>
#include <MessageHook.h>
#include <System.h>
#include <fmDlgStatus.h>
#include <ztButton.h>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QScopeGuard>
#include <QVBoxLayout>

namespace fmDlgItensIncosistenteNFePedCompra_impl {

const struct {
    const char* Campo;
    TFieldType Tipo;
    int Tamanho;
    const char* Titulo;
    int Largura;
    bool SomenteLeitura;
} ColunasDivergencias[] = {
    {"ACODPRODUTO", ftString, 14, "Código", 90, true},    {"AREFERENCIA", ftString, 100, "Referência", 110, true},
    {"ADESCRICAO", ftString, 55, "Descrição", 230, true}, {"AUNIDADE", ftString, 6, "Und", 45, true},
    {"QUANT_PED", ftFloat, 0, "Qtde", 70, true},          {"VR_UNIT_PED", ftFloat, 0, "Vr. Unitário", 90, false},
    {"QUANT_NF", ftFloat, 0, "Qtde", 70, false},          {"VR_UNIT_NF", ftFloat, 0, "Vr. Unitário", 90, false},
};

}  // namespace fmDlgItensIncosistenteNFePedCompra_impl

using namespace fmDlgItensIncosistenteNFePedCompra_impl;

TfrmDlgItensIncosistenteNFePedCompra::TfrmDlgItensIncosistenteNFePedCompra(QWidget* Owner)
    : TfrmDlgOkCancelHelpApp(Owner), cdsDados(this), dsDados(this) {
    CriarComponentes();
}

TfrmDlgItensIncosistenteNFePedCompra::~TfrmDlgItensIncosistenteNFePedCompra() = default;

void TfrmDlgItensIncosistenteNFePedCompra::CriarComponentes() {
    setObjectName(QStringLiteral("frmDlgItensIncosistenteNFePedCompra"));
    SetCaption(QString::fromUtf8("Listagem de itens com divergências "));
    SetClientSize(820, 480);
    btnAjuda->hide();
    btnOk->SetCaption(QStringLiteral("&Sim"));
    btnCancela->SetCaption(QString::fromUtf8("&Não"));

    for (const auto& c : ColunasDivergencias) cdsDados.FieldDefs().Add(QLatin1String(c.Campo), c.Tipo, c.Tamanho);
    cdsDados.CreateDataSet();
    for (const char* campo : {"VR_UNIT_PED", "VR_UNIT_NF"})
        cdsDados.FieldByName(QLatin1String(campo)).SetDisplayFormat(QStringLiteral("###,###,##0.00"));
    dsDados.SetDataSet(&cdsDados);

    auto* vertical = new QVBoxLayout(Corpo());
    vertical->setContentsMargins(8, 8, 8, 4);
    auto* atencao = new QLabel(QString::fromUtf8("Atenção!"), Corpo());
    atencao->setObjectName(QStringLiteral("lblAtencao"));
    QFont negrito = atencao->font();
    negrito.setBold(true);
    negrito.setPointSizeF(negrito.pointSizeF() * 1.4);
    atencao->setFont(negrito);
    vertical->addWidget(atencao);
    auto* texto = new QLabel(
        QString::fromUtf8(
            "Os itens listados abaixo estão com divergências entre o pedido de compra informado e os itens lançados "
            "na nota de entrada.\r\nCaso deseje continuar com o lançamento da nota fiscal, o pedido será "
            "baixado/finalizado com incosistências, sem possibilidade de alterações futuras.\r\n"),
        Corpo());
    texto->setObjectName(QStringLiteral("lblTexto"));
    texto->setWordWrap(true);
    vertical->addWidget(texto);

    dbgResultados = new TDBGrid(Corpo(), QStringLiteral("dbgResultados"));
    dbgResultados->SetDataSource(&dsDados);
    for (const auto& c : ColunasDivergencias) {
        TColumn& coluna = dbgResultados->Columns().Add(QLatin1String(c.Campo), QString::fromUtf8(c.Titulo));
        coluna.SetWidth(c.Largura);
        coluna.SetReadOnly(c.SomenteLeitura);
    }
    dbgResultados->OnTitleClick = [this](TColumn& Coluna) {
        Guard([&] { OrdenarPorColuna(Coluna, *dbgResultados, cdsDados); });
    };
    // Every cell in the window's text colour, whatever the row's state.
    dbgResultados->OnGetCellStyle = [this](int, TColumn&, TCellStyle& Estilo) {
        Estilo.Foreground = palette().color(QPalette::WindowText);
    };

    const struct {
        const char* Titulo;
        int Primeira, Quantas;
    } grupos[] = {{"Informações do Produto", 0, 4}, {"Ped. Compra", 4, 2}, {"NF-e", 6, 2}};
    for (const auto& g : grupos)
        for (int i = g.Primeira; i < g.Primeira + g.Quantas && i < dbgResultados->Columns().Count(); ++i)
            dbgResultados->Columns()[i].SetFaixa(QString::fromUtf8(g.Titulo));
    dbgResultados->Columns()[0].SetRodapeContagem(QStringLiteral("Qtd Reg: %d"));
    vertical->addWidget(dbgResultados, 1);

    auto* pergunta = new QLabel(QStringLiteral("Deseja continuar mesmo assim?"), Corpo());
    pergunta->setObjectName(QStringLiteral("lblPergunta"));
    QFont f = pergunta->font();
    f.setBold(true);
    pergunta->setFont(f);
    vertical->addWidget(pergunta);
}

void TfrmDlgItensIncosistenteNFePedCompra::OrdenarPorColuna(TColumn& Coluna, TDBGrid& Grade, TClientDataSet& Dados) {
    Dados.DisableControls();
    const auto liberar = qScopeGuard([&] { Dados.EnableControls(); });
    OrdenarPelaColuna(Grade, Coluna);
}

int TfrmDlgItensIncosistenteNFePedCompra::Carregar(const QJsonObject& Dados) {
    int quantos = 0;
    for (const QJsonValue& v : Dados.value(QStringLiteral("produtos")).toArray()) {
        const QJsonObject p = v.toObject();
        // Each row goes in under the code order; the user's order comes back after it.
        const QString ordem = cdsDados.IndexFieldNames();
        const QString indice = cdsDados.IndexName();
        cdsDados.SetIndexFieldNames(QStringLiteral("ACODPRODUTO"));
        const auto restaurar = qScopeGuard([&] {
            if (!indice.isEmpty())
                cdsDados.SetIndexName(indice);
            else
                cdsDados.SetIndexFieldNames(ordem);
        });
        cdsDados.Append();
        for (const auto& c : ColunasDivergencias) {
            const QJsonValue valor = p.value(QString::fromLatin1(c.Campo).toLower());
            TField& campo = cdsDados.FieldByName(QLatin1String(c.Campo));
            if (c.Tipo == ftString)
                campo.SetAsString(valor.toString().left(c.Tamanho));
            else
                campo.SetAsFloat(valor.toDouble());
        }
        cdsDados.Post();
        ++quantos;
    }
    cdsDados.First();
    return quantos;
}

bool TfrmDlgItensIncosistenteNFePedCompra::Exibir(const QJsonObject* Dados) {
    if (!Dados)
        throw Exception(
            QString::fromUtf8("Ocorreu um erro ao tentar exibir os itens inconsistentes. Entre em contato com a "
                              "Balvenforge"));
    if (Dados->value(QStringLiteral("produtos")).toArray().isEmpty()) {
        Application->MessageBox(
            QString::fromUtf8("Não foi encontrado nenhum item para exibir na listagem de incosistências"),
            QString::fromUtf8("Lançaamento de NF-e por pedido de compras"), MB_OK | MB_ICONINFORMATION);
        return false;
    }
    TFormPtr<TfrmDlgItensIncosistenteNFePedCompra> dlg(TForm::Create<TfrmDlgItensIncosistenteNFePedCompra>());
    {
        TCursorGuard ampulheta(crHourGlass);
        TfrmDlgStatus* status = MostrarStatus(QStringLiteral("Carregando os dados..."));
        const auto fechar = qScopeGuard([status] { FecharStatus(status); });
        dlg->cdsDados.EmptyDataSet();
        dlg->Carregar(*Dados);
    }
    return dlg->ShowModal() == mrOk;
}
