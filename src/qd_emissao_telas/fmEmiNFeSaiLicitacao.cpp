#include "fmEmiNFeSaiLicitacao.h"

#include "frLancarCheques.h"
#include "uEmissaoSaidaOutras.h"

#include <dmPedidos.h>
#include <fmDlgPesquisaPedidoVenda.h>

#include <QComboBox>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWidget>

template <class Base>
TEmiSaiLicitacao<Base>::TEmiSaiLicitacao(QWidget* Owner) : Base(Owner) {
    this->DireitoGravacao = QStringLiteral("EMI_NF_LICIT");
    // The cheques take a tab of their own, beside the general one: below its
    // rows the screen would be taller than a 768-pixel screen.
    auto* pagina = new QWidget(this->PageControl1);
    pagina->setObjectName(QStringLiteral("tsCheques"));
    this->PageControl1->insertTab(this->PageControl1->indexOf(this->tsGeral) + 1, pagina, QStringLiteral("Cheques"));
    auto* caixa = new QVBoxLayout(pagina);
    caixa->setContentsMargins(8, 4, 8, 4);
    frmLancarCheques = new TfrmLancarCheques(pagina);
    frmLancarCheques->setObjectName(QStringLiteral("frmLancarCheques"));
    caixa->addWidget(frmLancarCheques, 1);
}

template <class Base>
void TEmiSaiLicitacao<Base>::AfterConstruction() {
    Base::AfterConstruction();
    frmLancarCheques->AplicarModo();
}

template <class Base>
QString TEmiSaiLicitacao<Base>::ObterSQLTiposNota() {
    return SqlTiposNotaOutras(QStringLiteral("09"));
}

template <class Base>
void TEmiSaiLicitacao<Base>::SelecionarPedido(int Numero) {
    this->SelecionarPedidoLicitacao(Numero);
}

template <class Base>
void TEmiSaiLicitacao<Base>::DepoisCarregarPedido() {
    Base::DepoisCarregarPedido();
    TField& pedido = this->cdsDados.FieldByName(QStringLiteral("PEDIDO_ID"));
    // Quietly: the clearing is no order change.
    this->CarregandoPedido = true;
    pedido.Clear();
    this->CarregandoPedido = false;
}

template <class Base>
void TEmiSaiLicitacao<Base>::PesquisarPedidoDAV() {
    Base::PesquisarPedidoDAV();
    int numero = 0;
    QString nome, status;
    // DAVs open (P) or settled (B), invoiced or not.
    if (!TfrmDlgPesquisaPedidoVenda::Pesquisar(numero, nome, status, TBasePedidos::tpDAV, -1, 6)) return;
    TDataSet& d = this->cdsDados;
    if (d.State() != dsEdit && d.State() != dsInsert) d.Edit();
    d.FieldByName(QStringLiteral("NUMERO")).SetAsInteger(numero);
}

template <class Base>
void TEmiSaiLicitacao<Base>::GravarTitulos(TClientDataSet& Titulos, int NotaId) {
    this->GravarParcelasLicitacao(Titulos, NotaId, *frmLancarCheques);
}

template <class Base>
void TEmiSaiLicitacao<Base>::AtualizarTotais() {
    Base::AtualizarTotais();
    if (frmLancarCheques)
        frmLancarCheques->SetValorTotal(this->cdsDados.FieldByName(QStringLiteral("VALOR_CONTABIL")).AsCurrency());
}

template <class Base>
void TEmiSaiLicitacao<Base>::cdsDadosNovaNota() {
    Base::cdsDadosNovaNota();
    if (!frmLancarCheques) return;
    frmLancarCheques->Reiniciar();
    frmLancarCheques->AplicarModo();
}

template class TEmiSaiLicitacao<TfrmEmiNF1SaiVenda>;
template class TEmiSaiLicitacao<TfrmEmiNFeSaiVenda>;

// ---------------------------------------------------------------------------------------------------------------
TfrmEmiNF1SaiLicitacao::TfrmEmiNF1SaiLicitacao(QWidget* Owner) : TEmiSaiLicitacao(Owner) {
    setObjectName(QStringLiteral("frmEmiNF1SaiLicitacao"));
    SetCaption(QString::fromUtf8("Emissão de Nota Fiscal p/ Licitação"));
}

QString TfrmEmiNF1SaiLicitacao::ObterTextoHistorico() {
    return QString::fromUtf8("NOTA FISCAL EMITIDA VIA EMISSÃO DE NF1 DE LICITAÇÃO");
}

TfrmEmiNFeSaiLicitacao::TfrmEmiNFeSaiLicitacao(QWidget* Owner) : TEmiSaiLicitacao(Owner) {
    setObjectName(QStringLiteral("frmEmiNFeSaiLicitacao"));
    SetCaption(QString::fromUtf8("Emissão de Nota Fiscal de Saída p/ Licitação"));
}
