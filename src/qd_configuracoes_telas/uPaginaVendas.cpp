#include "uPaginaVendas.h"

#include "fmDlgConfiguracoes.h"
#include "uCamposPaginas.h"
#include "uControlesConfiguracoes.h"
#include "uPaginaCustomizacao.h"

#include <CustomEdit.h>
#include <MessageHook.h>
#include <StdCtrls.h>
#include <dmConfig.h>
#include <dmConsulta.h>
#include <dmFornecedores.h>
#include <dmImageLists.h>
#include <dmUsuarios.h>
#include <fmDlgPesquisaForn.h>
#include <fmDlgPesquisaVendedor.h>
#include <uAppCore.h>
#include <ztCheckBox.h>
#include <ztDBCtrls.h>

#include <QComboBox>
#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScopedValueRollback>
#include <QSignalBlocker>

#include <tuple>
#include <utility>

TPesquisarVendedorFunc PesquisarVendedor;

void RegistrarPesquisasCadastro() {
    PesquisarVendedor = [](int& Codigo) {
        IBundlePtr escolhido;
        if (!TfrmDlgPesquisaVendedor::Pesquisar(escolhido, TfrmDlgPesquisaVendedor::fvVendedores)) return false;
        Codigo = escolhido->GetInteger(QStringLiteral("codigo"));
        return true;
    };
}

namespace uPaginaVendas_impl {

using namespace uCamposPaginas;
using P = TPaginaVendas;

// A box of the order-entry group and the company column it edits; the
// station boxes have no accessors here.
struct TCaixaPedido {
    TztCheckBox* P::*Caixa;
    const char* Nome;
    const char* Texto;
    bool (TConfig::*Ler)() const;
    void (TConfig::*Gravar)(bool);
};

// In the group's order. "Usar foto da classe do produto" edits
// lcalcautoprecos, as it always has: the company row has no column of its
// own for the class photo, and this box is where that column is set.
const TCaixaPedido CaixasPedido[] = {
    {&P::chkPermitirMudarPrecoUnit, "chkPermitirMudarPrecoUnit", "Permitir mudar preço unitário do produto",
     &TConfig::GetMudarPrecoUnit, &TConfig::SetMudarPrecoUnit},
    {&P::chkConverterRedPrecoEmDescPed, "chkConverterRedPrecoEmDescPed",
     "Converter redução de preço em desconto no pedido", &TConfig::GetConverterRedPrecoDescPed,
     &TConfig::SetConverterRedPrecoDescPed},
    {&P::chkAvisarItemRepPedido, "chkAvisarItemRepPedido", "Avisar sobre lançamento de item repetido", nullptr,
     nullptr},
    {&P::chkUsarFotoDaClasse, "chkUsarFotoDaClasse", "Usar foto da classe do produto", &TConfig::GetCalcAutoPrecos,
     &TConfig::SetCalcAutoPrecos},
    {&P::chkMostrarObsClienteNoPedido, "chkMostrarObsClienteNoPedido", "Mostrar observação do cliente",
     &TConfig::GetMostrarObsClientePedido, &TConfig::SetMostrarObsClientePedido},
    {&P::chkUsarSenhaParaVendedor, "chkUsarSenhaParaVendedor", "Exigir senha do vendedor",
     &TConfig::GetUsarSenhaParaVendedor, &TConfig::SetUsarSenhaParaVendedor},
    {&P::chkExigirCorretorPedido, "chkExigirCorretorPedido", "Exigir corretor no pedido",
     &TConfig::GetExigirCorretorPedido, &TConfig::SetExigirCorretorPedido},
    {&P::chkExigirVendedorNoCxStandAlone, "chkExigirVendedorNoCxStandAlone", "Exigir vendedor no caixa stand-alone",
     &TConfig::GetExigirVendedorCxStandAlone, &TConfig::SetExigirVendedorCxStandAlone},
    {&P::chkImprimeValeCredito, "chkImprimeValeCredito", "Imprimir Vale Crédito no Caixa como troco de cheques",
     &TConfig::GetImprimeValeCredito, &TConfig::SetImprimeValeCredito},
    {&P::chkImprimirCaracteristicasProdDAV, "chkImprimirCaracteristicasProdDAV",
     "Imprimir caracteristicas do produto no DAV", &TConfig::GetImpCaractProdDAV, &TConfig::SetImpCaractProdDAV},
    {&P::chkAgruparItensRomSep, "chkAgruparItensRomSep", "Agrupar itens no romaneio de separação",
     &TConfig::GetAgruparItensRomSep, &TConfig::SetAgruparItensRomSep},
    {&P::chkRecalcularDescontosAoAlterarFormaPgto, "chkRecalcularDescontosAoAlterarFormaPgto",
     "Recalcular descontos na alteração da forma de pagamento", &TConfig::GetRecalcDescAoMudarFormaPgtoPed,
     &TConfig::SetRecalcDescAoMudarFormaPgtoPed},
    {&P::chkProibirVendaProdDesat, "chkProibirVendaProdDesat", "Proibir venda de produto com preço desatualizado",
     &TConfig::GetProibirVendaProdDesat, &TConfig::SetProibirVendaProdDesat},
    {&P::chkDescontoPorPecas, "chkDescontoPorPecas",
     "Usar preço de à vista no pedido se a quantidade total for maior ou igual a", &TConfig::GetDescontoPorPecas,
     &TConfig::SetDescontoPorPecas},
    {&P::chkImprimirComprovanteEntrega, "chkImprimirComprovanteEntrega", "Imprimir o comprovante de entrega",
     &TConfig::GetImprimirComprovanteEntrega, &TConfig::SetImprimirComprovanteEntrega},
    {&P::chkInformarEnderecoEntregaNoCupom, "chkInformarEnderecoEntregaNoCupom",
     "Informar o endereço de entrega no cupom", &TConfig::GetInfEndEntgCupom, &TConfig::SetInfEndEntgCupom},
    // The getter reads true for personalisation 2 whatever is stored; saving stores the box.
    {&P::chkUsaTabelaPrecos, "chkUsaTabelaPrecos", "Permite alterar a tabela de preços", &TConfig::GetUsaTabelaPrecos,
     &TConfig::SetUsaTabelaPrecos},
    {&P::chkForcarImpressaoRomSepCompleta, "chkForcarImpressaoRomSepCompleta",
     "Forçar impressão de romaneio de separação completa - Pedidos", nullptr, nullptr},
    {&P::chkObrigarMecanicoItemOS, "chkObrigarMecanicoItemOS",
     "Informar obrigatoriamente o mecânico no item/serviço da OS (Ordem de Serviços) - Service",
     &TConfig::GetObrigarMecanicoItemOS, &TConfig::SetObrigarMecanicoItemOS},
};

// A print choice list and the station key it edits.
struct TEscolhaImpressao {
    QComboBox* P::*Lista;
    const char* Nome;
    const char* Texto;
    int (TLocalConfig::*Ler)() const;
    void (TLocalConfig::*Gravar)(int);
};

const TEscolhaImpressao EscolhasImpressao[] = {
    {&P::cboImprimirComandaCaixa, "cboImprimirComandaCaixa", "Imprimir Comanda Caixa",
     &TLocalConfig::GetImprimirCupomCaixa, &TLocalConfig::SetImprimirCupomCaixa},
    {&P::cboImprimirRelAbertFechCaixa, "cboImprimirRelAbertFechCaixa", "Imprimir Rel. Abertura/Fechamento Caixa",
     &TLocalConfig::GetImprimirRelAbertFechCaixa, &TLocalConfig::SetImprimirRelAbertFechCaixa},
    {&P::cboImprimirRomaneioAoFinalizarPedido, "cboImprimirRomaneioAoFinalizarPedido",
     "Imprimir Romaneio ao Finalizar Pedido", &TLocalConfig::GetImprimirRomaneioAoFinalizar,
     &TLocalConfig::SetImprimirRomaneioAoFinalizar},
    {&P::cboImprimirRomaneioAoSalvarOS, "cboImprimirRomaneioAoSalvarOS", "Imprimir Romaneio ao Salvar OS",
     &TLocalConfig::GetImprimirRomaneioAoFinalizarOS, &TLocalConfig::SetImprimirRomaneioAoFinalizarOS},
};

// A percentage edit of group "Outros" and its column.
struct TPercentual {
    TNumEdit* P::*Edit;
    const char* Nome;
    const char* Texto;
    double (TConfig::*Ler)() const;
    void (TConfig::*Gravar)(double);
};

const TPercentual Percentuais[] = {
    {&P::edtMaiorDescUnit, "edtMaiorDescUnit", "Maior desconto unitário permitido:", &TConfig::GetMaiorDescUnit,
     &TConfig::SetMaiorDescUnit},
    {&P::edtMaiorDescGlobal, "edtMaiorDescGlobal", "Maior desconto global permitido:", &TConfig::GetMaiorDescGlobal,
     &TConfig::SetMaiorDescGlobal},
    {&P::edtComissaoVista, "edtComissaoVista", "Comissão à Vista:", &TConfig::GetComissVst, &TConfig::SetComissVst},
    {&P::edtComissaoPrazo, "edtComissaoPrazo", "Comissão a Prazo:", &TConfig::GetComissPzo, &TConfig::SetComissPzo},
};

const int ItemLancamentoDoItem = 4;  // of cboTipoOrdemRomSep
const int ItemCodigo = 0, ItemReferencia = 1, ItemCodigoBarras = 2;  // of cboLocalizarProdutosPor

QLabel* Unidade(QWidget* Pai, const QString& Nome, const QString& Texto) {
    return ControlesConfiguracoes::NovoRotulo(Pai, Nome, Texto);
}

// The code edit, its search button (the toolbar's magnifier) and the name
// beside them, on one row of Grade.
void LinhaCodigoNome(QGridLayout& Grade, const QString& Rotulo, TztEdit* Codigo, TSpeedButton* Pesquisa,
                     TztEdit* Nome) {
    auto* linha = new QWidget(Grade.parentWidget());
    auto* caixa = new QHBoxLayout(linha);
    caixa->setContentsMargins(0, 0, 0, 0);
    caixa->addWidget(Codigo);
    caixa->addWidget(Pesquisa);
    caixa->addWidget(Nome, 1);
    QPixmap lupa;
    CarregarImagemDaBarra(24, lupa);
    Pesquisa->SetGlyph(lupa);
    if (lupa.isNull()) Pesquisa->SetCaption(QStringLiteral("..."));
    linha->setObjectName(QStringLiteral("pnl") + Codigo->objectName().mid(3));
    Linha(Grade, Rotulo, linha);
}

TztEdit* SoLeitura(QWidget* Pai, const QString& Nome) {
    TztEdit* edit = NovoTexto(Pai, Nome);
    edit->SetReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    return edit;
}

}  // namespace uPaginaVendas_impl

using namespace uPaginaVendas_impl;

TPaginaVendas::TPaginaVendas(TfrmDlgConfiguracoes& Dialogo)
    : TPaginaConfiguracoes(Dialogo, QStringLiteral("tbsVendas"), QStringLiteral("Configurações relativas ao setor de Vendas"),
                           true) {
    CriarPedidos();
    CriarImpressao();
    CriarOutrosGrupos();
    CriarFormasPgto();
    CriarServicos();
}

void TPaginaVendas::CriarPedidos() {
    QWidget* p = Conteudo();
    QGridLayout& g = *NovoGrupo(QStringLiteral("Lançamento de pedidos / OS's de vendas"), QStringLiteral("grpPedidos"));
    for (const TCaixaPedido& c : CaixasPedido) {
        TztCheckBox* caixa =
            ControlesConfiguracoes::NovaCaixa(p, QString::fromLatin1(c.Nome), QString::fromUtf8(c.Texto));
        this->*c.Caixa = caixa;
        const int linha = g.rowCount();
        g.addWidget(caixa, linha, 0, 1, caixa == chkProibirVendaProdDesat || caixa == chkDescontoPorPecas ? 1 : 3);
    }
    const struct {
        TztCheckBox* Caixa;
        TztEdit*& Edit;
        const char* Nome;
        const char* Unidade;
    } contadores[] = {
        {chkProibirVendaProdDesat, edtDiasLimiteVendaProdDesat, "edtDiasLimiteVendaProdDesat", "dias."},
        {chkDescontoPorPecas, edtQtdePecasParaDesconto, "edtQtdePecasParaDesconto", "itens."},
    };
    for (const auto& c : contadores) {
        c.Edit = NovoNumero(p, QString::fromLatin1(c.Nome));
        int linha = 0, coluna = 0, linhas = 0, colunas = 0;
        g.getItemPosition(g.indexOf(c.Caixa), &linha, &coluna, &linhas, &colunas);
        g.addWidget(c.Edit, linha, 1);
        g.addWidget(Unidade(p, QStringLiteral("lblUnidade") + QString::fromLatin1(c.Nome).mid(3),
                            QString::fromUtf8(c.Unidade)),
                    linha, 2);
    }
    ExigirFaixa(edtDiasLimiteVendaProdDesat, 0, 365);
    Ligar(edtQtdePecasParaDesconto, &TztCustomEdit::Exit, this, &TPaginaVendas::edtQtdePecasParaDescontoExit);
    Ligar(chkPermitirMudarPrecoUnit, &QAbstractButton::clicked, this, &TPaginaVendas::chkPermitirMudarPrecoUnitClick);
    Ligar(chkProibirVendaProdDesat, &QAbstractButton::clicked, this, &TPaginaVendas::chkProibirVendaProdDesatClick);
    for (TztCheckBox* caixa :
         {chkDescontoPorPecas, chkImprimirComprovanteEntrega, chkInformarEnderecoEntregaNoCupom, chkUsaTabelaPrecos})
        Ligar(caixa, &QAbstractButton::clicked, this, &TPaginaVendas::chkDescontoPorPecasClick);

    cboTipoOrdemRomSep = ControlesConfiguracoes::NovaLista(
        p, QStringLiteral("cboTipoOrdemRomSep"),
        {QStringLiteral("Código do produto"), QStringLiteral("Descrição do produto"),
         QStringLiteral("Referência do produto"), QStringLiteral("Localização do produto"),
         QStringLiteral("Lançamento do item"), QStringLiteral("Nome Fantasia")});
    Linha(g, QStringLiteral("Ordenar impressão do romaneio de separação por:"), cboTipoOrdemRomSep);
    cboLocalizarProdutosPor = ControlesConfiguracoes::NovaLista(
        p, QStringLiteral("cboLocalizarProdutosPor"),
        {QStringLiteral("Código"), QStringLiteral("Referência"), QStringLiteral("Código de Barras")});
    Linha(g, QStringLiteral("Localizar produtos por:"), cboLocalizarProdutosPor);
    Ligar(cboLocalizarProdutosPor, &QComboBox::currentIndexChanged, this,
          &TPaginaVendas::cboLocalizarProdutosPorChange);
    edtQtdeDigCodProduto = NovoNumero(p, QStringLiteral("edtQtdeDigCodProduto"));
    lblQtdeDigCodProduto = Linha(g, QStringLiteral("Tamanho Máximo do Código do Produto:"), edtQtdeDigCodProduto);
}

void TPaginaVendas::CriarImpressao() {
    QGridLayout& g = *qobject_cast<QGridLayout*>(findChild<QWidget*>(QStringLiteral("grpPedidos"))->layout());
    for (const TEscolhaImpressao& e : EscolhasImpressao) {
        QComboBox* lista =
            ControlesConfiguracoes::NovaLista(Conteudo(), QString::fromLatin1(e.Nome), ItensEscolhaImpressao());
        this->*e.Lista = lista;
        Linha(g, QString::fromUtf8(e.Texto), lista);
    }
}

void TPaginaVendas::CriarOutrosGrupos() {
    QWidget* p = Conteudo();
    QGridLayout& st = *NovoGrupo(QStringLiteral("Substituição Tributária"), QStringLiteral("grpSubstituicao"));
    edtCodFornecedorDAE_ST = NovoNumero(p, QStringLiteral("edtCodFornecedorDAE_ST"));
    spdFindFornecedorDAE_ST = NovoBotao(p, QStringLiteral("spdFindFornecedorDAE_ST"));
    edtNomeFornecedorDAE_ST = SoLeitura(p, QStringLiteral("edtNomeFornecedorDAE_ST"));
    LinhaCodigoNome(st, QStringLiteral("Fornecedor padrão para pagamento (DAE)"), edtCodFornecedorDAE_ST,
                    spdFindFornecedorDAE_ST, edtNomeFornecedorDAE_ST);
    Ligar(edtCodFornecedorDAE_ST, &TztCustomEdit::Exit, this, &TPaginaVendas::edtCodFornecedorDAE_STExit);
    Ligar(spdFindFornecedorDAE_ST, &QAbstractButton::clicked, this, &TPaginaVendas::spdFindFornecedorDAE_STClick);
    edtDiasVencimentoDAE_ST = NovoNumero(p, QStringLiteral("edtDiasVencimentoDAE_ST"));
    Linha(st, QStringLiteral("Dias para o vencimento dos títulos"), edtDiasVencimentoDAE_ST,
          Unidade(p, QStringLiteral("lblUnidadeDiasVencimento"), QStringLiteral("dias")));

    QGridLayout& orc = *NovoGrupo(QStringLiteral("Lançamento de orçamentos"), QStringLiteral("grpOrcamentos"));
    edtPrazoValidadeOrcamento = NovoNumero(p, QStringLiteral("edtPrazoValidadeOrcamento"));
    Linha(orc, QStringLiteral("Prazo de validade do orçamento:"), edtPrazoValidadeOrcamento,
          Unidade(p, QStringLiteral("lblUnidadePrazoValidade"), QStringLiteral("dias")));
    memCondComerciaisOrcamento = new QPlainTextEdit(p);
    memCondComerciaisOrcamento->setObjectName(QStringLiteral("memCondComerciaisOrcamento"));
    memCondComerciaisOrcamento->setFixedHeight(60);
    memCondComerciaisOrcamento->setTabChangesFocus(true);
    Linha(orc, QStringLiteral("Condições Comerciais:"), memCondComerciaisOrcamento);

    QGridLayout& out = *NovoGrupo(QStringLiteral("Outros"), QStringLiteral("grpOutros"));
    for (const TPercentual& c : Percentuais) {
        QLabel* simbolo = nullptr;
        TNumEdit* edit = ControlesConfiguracoes::NovoEditPercentual(p, QString::fromLatin1(c.Nome), &simbolo);
        this->*c.Edit = edit;
        Linha(out, QString::fromUtf8(c.Texto), edit, simbolo);
        Ligar(edit, &TztCustomEdit::Exit, edit, [edit] { ControlesConfiguracoes::ValidarPercentual(*edit); });
    }
}

void TPaginaVendas::CriarFormasPgto() {
    QWidget* p = Conteudo();
    QGridLayout& g = *NovoGrupo(QStringLiteral("Formas de pagamento"), QStringLiteral("grpFormasPgto"));
    dlcbEstacoes = ControlesConfiguracoes::NovaLista(p, QStringLiteral("dlcbEstacoes"));
    Linha(g, QStringLiteral("Estação:"), dlcbEstacoes);
    Ligar(dlcbEstacoes, &QComboBox::activated, this, [this](int Indice) {
        Dialogo().qryEstacoes.Locate(QStringLiteral("ID"), dlcbEstacoes->itemData(Indice));
    });
    QLabel* impressora = Unidade(p, QStringLiteral("lblImpressoraFiscal"), QStringLiteral("Impressora Fiscal:"));
    Linha(g, impressora);
    for (auto [edit, nome, texto] : {std::tuple{&edtMarca, "edtMarca", "Marca"},
                                     std::tuple{&edtModelo, "edtModelo", "Modelo"},
                                     std::tuple{&edtTipo, "edtTipo", "Tipo"},
                                     std::tuple{&edtNumSerieEcf, "edtNumSerieEcf", "Numero de Série"}}) {
        *edit = SoLeitura(p, QString::fromLatin1(nome));
        Linha(g, QString::fromUtf8(texto), *edit);
    }
    Linha(g, Unidade(p, QStringLiteral("lblNotaFormasPgto"),
                     QStringLiteral("Informe o código da forma de pagamento correspondente a dos sistema no campo "
                                    "(Cód. ECF)")));
    DBGrid1 = new TztDBGrid(p, QStringLiteral("DBGrid1"));
    DBGrid1->setMinimumHeight(150);
    DSFormasPgto.SetDataSet(&cdsFormasPgto);
    DBGrid1->SetDataSource(&DSFormasPgto);
    const struct {
        const char* Campo;
        const char* Titulo;
        int Largura;
    } colunas[] = {{"CODIGO", "Cód.", 40},          {"DESCRICAO", "Descrição", 220}, {"PERMITE_TEF", "Perm. TEF", 70},
                   {"PERMITE_TROCO", "Perm. Troco", 80}, {"ACODECF", "Cod. ECF", 70}};
    for (const auto& c : colunas) {
        TColumn& coluna = DBGrid1->Columns().Add(QString::fromLatin1(c.Campo), QString::fromUtf8(c.Titulo));
        coluna.SetWidth(c.Largura);
        coluna.SetReadOnly(QLatin1String(c.Campo) != QLatin1String("ACODECF"));
    }
    DBGrid1->OnGetCellStyle = [](int, TColumn& Coluna, TCellStyle& Estilo) {
        if (Coluna.ReadOnly()) Estilo.Background = QColor(Qt::lightGray);
    };
    Linha(g, DBGrid1);

    cdsFormasPgto.setObjectName(QStringLiteral("cdsFormasPgto"));
    cdsFormasPgto.SetProvider(&FCodigosECF.Provedor());
    cdsFormasPgto.AfterOpen = [this](TDataSet&) { cdsFormasPgtoAfterOpen(); };
    cdsFormasPgto.BeforeInsert = [](TDataSet&) {
        throw EOperacaoInvalida(QStringLiteral("Não é permitido criar uma nova forma de pagamento nesta opção"));
    };
    cdsFormasPgto.BeforeDelete = [](TDataSet&) {
        throw EOperacaoInvalida(QStringLiteral("Não é permitido excluir uma forma de pagamento nesta opção"));
    };
    cdsFormasPgto.OnReconcileError = [](TClientDataSet&, EReconcileError& E, TUpdateKind, TReconcileAction& Acao) {
        Application->MessageBox(E.Message(), QStringLiteral("Erro aplicando as alterações"), MB_OK | MB_ICONERROR);
        Acao = raAbort;
    };
}

void TPaginaVendas::CriarServicos() {
    QWidget* p = Conteudo();
    QGridLayout& orv = *NovoGrupo(QStringLiteral("Entrega (Integração Orvanti)"), QStringLiteral("grpOrvanti"));
    grpOrvanti = orv.parentWidget();
    edtEndPointOrvanti = NovoTexto(p, QStringLiteral("edtEndPointOrvanti"));
    Linha(orv, QStringLiteral("Endereço WEB (Endpoint)"), edtEndPointOrvanti);
    edtApiKeyOrvanti = NovoTexto(p, QStringLiteral("edtApiKeyOrvanti"));
    spdVerApiKeyOrvanti = NovoBotao(p, QStringLiteral("spdVerApiKeyOrvanti"));
    MascararSegredo(*edtApiKeyOrvanti, *spdVerApiKeyOrvanti);
    Linha(orv, QStringLiteral("Token de acesso (Api Key)"), edtApiKeyOrvanti, spdVerApiKeyOrvanti);
    cboEnviarOrcamentoOrvantiSalvar = ControlesConfiguracoes::NovaLista(
        p, QStringLiteral("cboEnviarOrcamentoOrvantiSalvar"),
        {QStringLiteral("Não enviar"), QStringLiteral("Perguntar se quer enviar"),
         QStringLiteral("Enviar sem perguntar")});
    Linha(orv, QStringLiteral("Envio de orçamento para plataforma Orvanti ao salvar"), cboEnviarOrcamentoOrvantiSalvar);

    QGridLayout& onl = *NovoGrupo(QStringLiteral("Vendas On-Line"), QStringLiteral("grpVendasOnLine"));
    edtCodVendedorVendasOnLine = NovoNumero(p, QStringLiteral("edtCodVendedorVendasOnLine"));
    spdFindVendedorVendasOnLine = NovoBotao(p, QStringLiteral("spdFindVendedorVendasOnLine"));
    edtNomeVendedorVendasOnLine = SoLeitura(p, QStringLiteral("edtNomeVendedorVendasOnLine"));
    LinhaCodigoNome(onl, QStringLiteral("Vendedor"), edtCodVendedorVendasOnLine, spdFindVendedorVendasOnLine,
                    edtNomeVendedorVendasOnLine);
    Ligar(edtCodVendedorVendasOnLine, &TztCustomEdit::Exit, this, &TPaginaVendas::edtCodVendedorVendasOnLineExit);
    Ligar(spdFindVendedorVendasOnLine, &QAbstractButton::clicked, this,
          &TPaginaVendas::spdFindVendedorVendasOnLineClick);

    QGridLayout& wms = *NovoGrupo(QStringLiteral("Servidor WMS"), QStringLiteral("grpServidorWms"));
    grpServidorWms = wms.parentWidget();
    edtEndPointWms = NovoTexto(p, QStringLiteral("edtEndPointWms"));
    Linha(wms, QStringLiteral("Endereço (Endpoint)"), edtEndPointWms);
    edtApiKeyWms = NovoTexto(p, QStringLiteral("edtApiKeyWms"));
    spdVerApiKeyWms = NovoBotao(p, QStringLiteral("spdVerApiKeyWms"));
    MascararSegredo(*edtApiKeyWms, *spdVerApiKeyWms);
    Linha(wms, QStringLiteral("Chave de Acesso (Api Key)"), edtApiKeyWms, spdVerApiKeyWms);

    QGridLayout& img =
        *NovoGrupo(QStringLiteral("Configurações das Imagens dos Produtos e Serviços"), QStringLiteral("grpImagens"));
    chkUsaFotosServidorWms = ControlesConfiguracoes::NovaCaixa(p, QStringLiteral("chkUsaFotosServidorWms"),
                                                               QStringLiteral("Usa Fotos/Imagens do Servidor"));
    Linha(img, chkUsaFotosServidorWms);
    cboTipoPreVisualizacaoImagensProduto = ControlesConfiguracoes::NovaLista(
        p, QStringLiteral("cboTipoPreVisualizacaoImagensProduto"),
        {QStringLiteral("1 (uma) imagem em miniatura"), QStringLiteral("4 (quatro) imagens em miniaturas")});
    lblTipoPreVisualizacaoImagensProduto =
        Linha(img, QStringLiteral("Tipo de Pré-Visualização das Imagens em Miniaturas dos Produtos"),
              cboTipoPreVisualizacaoImagensProduto);
}

void TPaginaVendas::Criar() {
    grpOrvanti->setVisible(Config->GetTemIntegracaoOrvanti());
    IConsultaPtr produtos = ConsultaFactory->NovaConsulta();
    produtos->GetSQL().SetText(QStringLiteral("select count(*) from produtos"));
    produtos->Open();
    edtQtdeDigCodProduto->setEnabled(produtos->Fields()[0].AsInteger() == 0);
    const QVariant usuario = UsuarioLogado ? UsuarioLogado->GetCodigo() : QVariant();
    const bool usuarioZero = !usuario.isNull() && usuario.toInt() == 0;
    lblTipoPreVisualizacaoImagensProduto->setVisible(usuarioZero);
    cboTipoPreVisualizacaoImagensProduto->setVisible(usuarioZero);
    spdFindVendedorVendasOnLine->setEnabled(bool(PesquisarVendedor));

    TPaginaCustomizacao& customizacao = *Dialogo().tbsCustomizacao;
    Ligar(customizacao.chkTemIntegracaoWms, &QAbstractButton::clicked, this,
          &TPaginaVendas::chkTemIntegracaoWmsClick);
    // The customisation page's image key list shares the product-search handler.
    Ligar(customizacao.cboCodIndentServidorFotos, &QComboBox::currentIndexChanged, this,
          &TPaginaVendas::cboLocalizarProdutosPorChange);
    // The dialog's members go before its pages: the hook never outlives this page.
    Dialogo().qryEstacoes.AfterScroll = [this](TDataSet&) { qryEstacoesAfterScroll(); };
}

void TPaginaVendas::Carregar() {
    CarregarPedidos();
    CarregarOutros();
    chkPermitirMudarPrecoUnitClick();
    chkProibirVendaProdDesatClick();
    chkDescontoPorPecasClick();
    cboLocalizarProdutosPorChange();
    chkTemIntegracaoWmsClick();
}

void TPaginaVendas::CarregarPedidos() {
    const TLocalConfig& local = GetLocalConfig();
    for (const TCaixaPedido& c : CaixasPedido)
        if (c.Ler) (this->*c.Caixa)->SetChecked((Config->*c.Ler)());
    chkAvisarItemRepPedido->SetChecked(local.GetAvisarItemRepetidoNoPedido());
    chkForcarImpressaoRomSepCompleta->SetChecked(local.GetForcarImpressaoRomSepCompleta());
    edtDiasLimiteVendaProdDesat->SetAsInteger(Config->GetDiasLimiteVendaProdDesat());
    edtQtdePecasParaDesconto->SetAsInteger(Config->GetQtdePecasParaDesconto());
    MostrarIndice(cboTipoOrdemRomSep, Config->GetTipoOrdemRomSep());
    cboLocalizarProdutosPor->setCurrentIndex(local.GetUsarCodBarras()          ? ItemCodigoBarras
                                             : Config->GetReferenciaOuCodigo() ? ItemReferencia
                                                                               : ItemCodigo);
    edtQtdeDigCodProduto->SetAsInteger(Config->GetQtdeDigCodProduto());
    for (const TEscolhaImpressao& e : EscolhasImpressao) SelecionarValor(*(this->*e.Lista), (local.*e.Ler)(), -1);
}

void TPaginaVendas::CarregarOutros() {
    const TLocalConfig& local = GetLocalConfig();
    const QVariant fornecedor = Config->GetFornecedorPadraoDAEST();
    edtCodFornecedorDAE_ST->SetText(fornecedor.toLongLong() > 0 ? fornecedor.toString() : QString());
    {
        TFornecedores fornecedores;
        edtNomeFornecedorDAE_ST->SetText(fornecedores.FindByKey(fornecedor) ? fornecedores.GetNome() : QString());
    }
    edtDiasVencimentoDAE_ST->SetAsInteger(Config->GetDiasVencimentoDAEST());
    edtPrazoValidadeOrcamento->SetAsInteger(Config->GetPrazoValidadeOrc());
    memCondComerciaisOrcamento->setPlainText(Config->GetCondPgtoDefaultOrcamento());
    for (const TPercentual& c : Percentuais) (this->*c.Edit)->SetAsFloat((Config->*c.Ler)());

    edtEndPointOrvanti->SetText(Config->GetEndPointOrvanti());
    edtApiKeyOrvanti->SetText(Config->GetApiKeyOrvanti());
    SelecionarValor(*cboEnviarOrcamentoOrvantiSalvar, local.GetEnviarOrcamentoOrvanti(), -1);
    const QVariant vendedor = Config->GetVendedorOnlineId();
    edtCodVendedorVendasOnLine->SetText(vendedor.isNull() ? QString() : vendedor.toString());
    if (!vendedor.isNull()) MostrarVendedor();
    edtEndPointWms->SetText(Config->GetEndPointWMS());
    edtApiKeyWms->SetText(Config->GetApiKeyWMS());
    chkUsaFotosServidorWms->SetChecked(Config->GetUsaFotosServidorWMS());
    MostrarIndice(cboTipoPreVisualizacaoImagensProduto, local.GetTipoPreVisualizacaoImagensProduto());
}

void TPaginaVendas::Validar() {
    if (!edtCodVendedorVendasOnLine->Text().trimmed().isEmpty()) {
        IConsultaPtr q = ConsultaFactory->NovaConsulta();
        q->GetSQL().SetText(QStringLiteral("select count(*) from vendedores where acodvendedor = :codigo"));
        q->ParamByName(QStringLiteral("codigo")).SetAsInteger(edtCodVendedorVendasOnLine->AsInteger());
        q->Open();
        if (q->Fields()[0].AsInteger() == 0)
            Erro(edtCodVendedorVendasOnLine,
                 QStringLiteral("O vendedor padrão ínformado para vendas on-line é inválido. Verifique e tente novamente"));
    }
    ValidarWms();
}

void TPaginaVendas::ValidarWms() {
    const TPaginaCustomizacao& customizacao = *Dialogo().tbsCustomizacao;
    const auto falha = [](const QString& Texto) { throw uAppCore::EValidationError(Texto); };
    if (customizacao.chkTemIntegracaoWms->Checked()) {
        const QString endereco = edtEndPointWms->Text().trimmed();
        if (!QRegularExpression(QStringLiteral("^https?://")).match(endereco).hasMatch())
            falha(QStringLiteral("O EndPoint do Servidor Wms deve começar com http:// ou https://"));
        if (!QRegularExpression(QStringLiteral(R"(([a-zA-Z0-9\-\.]+|localhost|[0-9]{1,3}(\\.[0-9]{1,3}){3}))"))
                 .match(endereco)
                 .hasMatch())
            falha(QStringLiteral("O EndPoint do Servidor Wms deve conter um domínio válido, localhost ou IP."));
        if (!QRegularExpression(QStringLiteral(R"((:[0-9]+)?(/[^\x20]*)?$)")).match(endereco).hasMatch())
            falha(QStringLiteral("O EndPoint do Servidor Wms está mal formado."));
        if (edtApiKeyWms->Text().trimmed().isEmpty())
            falha(QStringLiteral("A Api Key de acesso ao Servidor Wms não foi informado corretamente. Verifique e "
                                 "tente novamente"));
        return;
    }
    if (chkUsaFotosServidorWms->Checked())
        falha(QStringLiteral("Não é possivel configurar o uso do servidor de fotos/imagens se o sistema não tiver "
                             "integrado com o servidor WMS. Verifique e tente novamente"));
    if (customizacao.chkTemSeparacaoMercadoriasWms->Checked())
        falha(QStringLiteral("Não é possivel configurar o separação de mercadorias remota se o sistema não tiver "
                             "integrado com o servidor WMS. Verifique e tente novamente"));
    if (customizacao.chkTemConferenciaMercadoriasWms->Checked())
        falha(QStringLiteral("Não é possivel configurar a conferência de mercadorias remota se o sistema não tiver "
                             "integrado com o servidor WMS. Verifique e tente novamente"));
}

void TPaginaVendas::GravarEmpresa() {
    using C = TConfig;
    for (const TCaixaPedido& c : CaixasPedido)
        if (c.Gravar) Alterar(c.Ler, c.Gravar, (this->*c.Caixa)->Checked());
    Alterar(&C::GetDiasLimiteVendaProdDesat, &C::SetDiasLimiteVendaProdDesat,
            int(edtDiasLimiteVendaProdDesat->AsInteger()));
    Alterar(&C::GetQtdePecasParaDesconto, &C::SetQtdePecasParaDesconto, int(edtQtdePecasParaDesconto->AsInteger()));
    if (chkAgruparItensRomSep->Checked() && cboTipoOrdemRomSep->currentIndex() == ItemLancamentoDoItem)
        throw uAppCore::EValidationError(QStringLiteral("Não é possível organizar por lançamento se tiver configurado "
                                                        "pra agrupar itens, verifique e tente novamente."));
    Alterar(&C::GetTipoOrdemRomSep, &C::SetTipoOrdemRomSep, IndiceOu(cboTipoOrdemRomSep, Config->GetTipoOrdemRomSep()));
    Alterar(&C::GetReferenciaOuCodigo, &C::SetReferenciaOuCodigo,
            cboLocalizarProdutosPor->currentIndex() == ItemReferencia);
    // The setter refuses sizes below 1 and checks the codes already registered.
    const int digitos = int(edtQtdeDigCodProduto->AsInteger());
    if (digitos != Config->GetQtdeDigCodProduto()) Config->SetQtdeDigCodProduto(digitos);

    // An empty supplier code keeps the supplier stored before.
    if (const qint64 fornecedor = edtCodFornecedorDAE_ST->AsInteger(); fornecedor > 0)
        Alterar(&C::GetFornecedorPadraoDAEST, &C::SetFornecedorPadraoDAEST, QVariant(fornecedor));
    Alterar(&C::GetDiasVencimentoDAEST, &C::SetDiasVencimentoDAEST, int(edtDiasVencimentoDAE_ST->AsInteger()));
    Alterar(&C::GetPrazoValidadeOrc, &C::SetPrazoValidadeOrc, int(edtPrazoValidadeOrcamento->AsInteger()));
    Alterar(&C::GetCondPgtoDefaultOrcamento, &C::SetCondPgtoDefaultOrcamento,
            memCondComerciaisOrcamento->toPlainText());
    for (const TPercentual& c : Percentuais) Alterar(c.Ler, c.Gravar, (this->*c.Edit)->AsFloat());
    Alterar(&C::GetEndPointOrvanti, &C::SetEndPointOrvanti, edtEndPointOrvanti->Text());
    Alterar(&C::GetApiKeyOrvanti, &C::SetApiKeyOrvanti, edtApiKeyOrvanti->Text());
    const QString vendedor = edtCodVendedorVendasOnLine->Text().trimmed();
    Alterar(&C::GetVendedorOnlineId, &C::SetVendedorOnlineId,
            vendedor.isEmpty() ? QVariant() : QVariant(edtCodVendedorVendasOnLine->AsInteger()));
    Alterar(&C::GetEndPointWMS, &C::SetEndPointWMS, edtEndPointWms->Text());
    Alterar(&C::GetApiKeyWMS, &C::SetApiKeyWMS, edtApiKeyWms->Text());
    Alterar(&C::GetUsaFotosServidorWMS, &C::SetUsaFotosServidorWMS, chkUsaFotosServidorWms->Checked());
}

void TPaginaVendas::GravarEstacao(TLocalConfig& Local) {
    using L = TLocalConfig;
    Alterar(Local, &L::GetForcarImpressaoRomSepCompleta, &L::SetForcarImpressaoRomSepCompleta,
            chkForcarImpressaoRomSepCompleta->Checked());
    Alterar(Local, &L::GetTipoPreVisualizacaoImagensProduto, &L::SetTipoPreVisualizacaoImagensProduto,
            IndiceOu(cboTipoPreVisualizacaoImagensProduto, Local.GetTipoPreVisualizacaoImagensProduto()));
    for (const TEscolhaImpressao& e : EscolhasImpressao)
        if ((this->*e.Lista)->currentIndex() >= 0)
            Alterar(Local, e.Ler, e.Gravar, ValorSelecionado(*(this->*e.Lista), -1));
    Alterar(Local, &L::GetAvisarItemRepetidoNoPedido, &L::SetAvisarItemRepetidoNoPedido,
            chkAvisarItemRepPedido->Checked());
    if (cboEnviarOrcamentoOrvantiSalvar->currentIndex() >= 0)
        Alterar(Local, &L::GetEnviarOrcamentoOrvanti, &L::SetEnviarOrcamentoOrvanti,
                ValorSelecionado(*cboEnviarOrcamentoOrvantiSalvar, -1));
    Alterar(Local, &L::GetUsarCodBarras, &L::SetUsarCodBarras,
            cboLocalizarProdutosPor->currentIndex() == ItemCodigoBarras);
}

void TPaginaVendas::GravarPendencias() {
    if (!cdsFormasPgto.Active()) return;
    if (cdsFormasPgto.State() == dsEdit) cdsFormasPgto.Post();
    if (cdsFormasPgto.ChangeCount() == 0) return;
    // A refused row aborts: the reconcile box has told the user why.
    FCodigosECF.Gravar(cdsFormasPgto, Dialogo().Sessao());
}

bool TPaginaVendas::TemPendencias() const {
    return cdsFormasPgto.Active() && (cdsFormasPgto.State() == dsEdit || cdsFormasPgto.ChangeCount() > 0);
}

bool TPaginaVendas::Pesquisar(QWidget* Controle) {
    if (Controle == edtCodFornecedorDAE_ST) {
        spdFindFornecedorDAE_STClick();
        return true;
    }
    if (Controle == edtCodVendedorVendasOnLine && PesquisarVendedor) {
        spdFindVendedorVendasOnLineClick();
        return true;
    }
    return false;
}

void TPaginaVendas::ValidarCodigoECF(TField& Field) {
    const QString codigo = Field.AsString();
    if (codigo.trimmed().isEmpty()) return;
    bool numero = false;
    const int valor = codigo.trimmed().toInt(&numero);
    if (!numero || valor < 0 || valor >= 100)
        throw uAppCore::EValidationError(QStringLiteral("Valor fora da faixa permitida: (00..99)"));
    if (codigo.trimmed().size() < 2)
        throw uAppCore::EValidationError(
            QStringLiteral("O código da forma de pagamento do ECF requer 2 digitos, ex.: 00"));
}

void TPaginaVendas::chkPermitirMudarPrecoUnitClick() {
    chkConverterRedPrecoEmDescPed->setEnabled(chkPermitirMudarPrecoUnit->Checked());
}

void TPaginaVendas::chkProibirVendaProdDesatClick() {
    edtDiasLimiteVendaProdDesat->setEnabled(chkProibirVendaProdDesat->Checked());
}

void TPaginaVendas::chkDescontoPorPecasClick() {
    edtQtdePecasParaDesconto->setEnabled(chkDescontoPorPecas->Checked());
}

void TPaginaVendas::edtQtdePecasParaDescontoExit() {
    const double valor = edtQtdePecasParaDesconto->AsFloat();
    const QString opcao =
        QStringLiteral("\nOpção: Usar preço de à vista no pedido se a quantidade total for maior ou igual a...");
    if (valor < -0.001)
        Erro(edtQtdePecasParaDesconto,
             QStringLiteral("Valor inválido. Informe um valor positivo e tente novamente.") + opcao);
    if (chkDescontoPorPecas->Checked() && valor <= 0.001)
        Erro(edtQtdePecasParaDesconto,
             QStringLiteral("Valor inválido. Informe um valor positivo diferente de 0(zero) e tente novamente.") +
                 opcao);
}

void TPaginaVendas::cboLocalizarProdutosPorChange() {
    const bool codigo = cboLocalizarProdutosPor->currentIndex() == ItemCodigo;
    lblQtdeDigCodProduto->setVisible(codigo);
    edtQtdeDigCodProduto->setVisible(codigo);
}

void TPaginaVendas::chkTemIntegracaoWmsClick() {
    grpServidorWms->setVisible(Dialogo().tbsCustomizacao->chkTemIntegracaoWms->Checked());
}

void TPaginaVendas::edtCodFornecedorDAE_STExit() {
    if (edtCodFornecedorDAE_ST->Text().trimmed().isEmpty()) return;
    TFornecedores fornecedores;
    if (!fornecedores.FindByKey(edtCodFornecedorDAE_ST->AsInteger())) {
        edtCodFornecedorDAE_ST->SetText(QString());
        edtNomeFornecedorDAE_ST->SetText(QString());
        throw uAppCore::ERecNotFoundError(QStringLiteral("Fornecedor não cadastrado ou é inválido."));
    }
    edtNomeFornecedorDAE_ST->SetText(fornecedores.GetNome());
}

void TPaginaVendas::spdFindFornecedorDAE_STClick() {
    if (!UsuarioLogado || !UsuarioLogado->Permissoes().PodeConsultar(QStringLiteral("FORNECEDORES")))
        throw Exception(QStringLiteral("Acesso negado"));
    IBundlePtr dados;
    if (!TfrmDlgPesquisaForn::Pesquisar(dados) || !dados) return;
    edtCodFornecedorDAE_ST->SetText(dados->GetString(QStringLiteral("codigo")));
    edtNomeFornecedorDAE_ST->SetText(dados->GetString(QStringLiteral("nome")));
}

bool TPaginaVendas::MostrarVendedor() {
    IConsultaPtr q = ConsultaFactory->NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("select anome from vendedores where acodvendedor = :codigo"));
    q->ParamByName(QStringLiteral("codigo")).SetAsInteger(edtCodVendedorVendasOnLine->AsInteger());
    q->Open();
    const bool achou = !q->IsEmpty();
    edtNomeVendedorVendasOnLine->SetText(achou ? q->FieldByName(QStringLiteral("anome")).AsString()
                                               : QStringLiteral("Vendedor não cadastrado"));
    return achou;
}

void TPaginaVendas::edtCodVendedorVendasOnLineExit() {
    if (edtCodVendedorVendasOnLine->Text().trimmed().isEmpty()) {
        edtNomeVendedorVendasOnLine->SetText(QString());
        return;
    }
    if (!MostrarVendedor()) {
        Mostrar(edtCodVendedorVendasOnLine);
        Abort();
    }
}

void TPaginaVendas::spdFindVendedorVendasOnLineClick() {
    int codigo = 0;
    if (PesquisarVendedor && PesquisarVendedor(codigo)) edtCodVendedorVendasOnLine->SetAsInteger(codigo);
}

void TPaginaVendas::qryEstacoesAfterScroll() {
    // Walking the rows to fill the list must not reload the codes at every step.
    if (FListandoEstacoes) return;
    TIBQuery& estacoes = Dialogo().qryEstacoes;
    cdsFormasPgto.Close();
    cdsFormasPgto.Params().Clear();
    TParam& id = cdsFormasPgto.Params().CreateParam(ftSmallint, QStringLiteral("ID"), ptInput);
    id.SetValue(estacoes.IsEmpty() ? QVariant() : estacoes.FieldByName(QStringLiteral("ID")).Value());
    cdsFormasPgto.Open();
    // The list mirrors the data set; refilled when it was reopened with other rows.
    if (dlcbEstacoes->count() != estacoes.RecordCount()) {
        const QSignalBlocker bloqueio(dlcbEstacoes);
        const QScopedValueRollback listando(FListandoEstacoes, true);
        dlcbEstacoes->clear();
        const TBookmark marca = estacoes.GetBookmark();
        for (estacoes.First(); !estacoes.Eof(); estacoes.Next())
            dlcbEstacoes->addItem(estacoes.FieldByName(QStringLiteral("NOME_DESC")).AsString(),
                                  estacoes.FieldByName(QStringLiteral("ID")).Value());
        if (estacoes.BookmarkValid(marca)) estacoes.GotoBookmark(marca);
    }
    dlcbEstacoes->setCurrentIndex(
        estacoes.IsEmpty() ? -1 : dlcbEstacoes->findData(estacoes.FieldByName(QStringLiteral("ID")).Value()));
    MostrarImpressoraFiscal();
}

void TPaginaVendas::MostrarImpressoraFiscal() {
    const bool linhas = cdsFormasPgto.Active() && !cdsFormasPgto.IsEmpty();
    for (auto [edit, campo] : {std::pair{edtMarca, "MARCA"}, std::pair{edtModelo, "MODELO"},
                               std::pair{edtTipo, "TIPO"}, std::pair{edtNumSerieEcf, "NUM_SERIE"}})
        edit->SetText(linhas ? cdsFormasPgto.FieldByName(QString::fromLatin1(campo)).AsString() : QString());
}

void TPaginaVendas::cdsFormasPgtoAfterOpen() {
    cdsFormasPgto.FieldByName(QStringLiteral("ACODECF")).OnValidate = [](TField& Campo) { ValidarCodigoECF(Campo); };
}
