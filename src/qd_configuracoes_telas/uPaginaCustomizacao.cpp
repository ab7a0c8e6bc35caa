#include "uPaginaCustomizacao.h"

#include "uControlesConfiguracoes.h"

#include <Forms.h>
#include <Guard.h>
#include <MessageHook.h>
#include <Servicos.h>
#include <StdCtrls.h>
#include <dmConfigEmpresa.h>
#include <uAppCore.h>
#include <uRelConfigSistema.h>
#include <ztCheckBox.h>

#include <QBoxLayout>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>

#include <array>

using namespace ControlesConfiguracoes;

namespace uPaginaCustomizacao_impl {

const QString TituloPagina = QStringLiteral("Configurações relativas à customização do sistema");

const QString MensagemOrcamento = QStringLiteral(
    "O modelo de DAV orçamento selecionado não está mais disponível para uso. Verifique e tente novamente.");
const QString MensagemOrcamentoEmail = QStringLiteral(
    "O modelo de DAV orçamento Email selecionado não está mais disponível para uso. Verifique e tente novamente.");
// The retired customer layout of the quote lists.
constexpr int ModeloOrcamentoIndisponivel = 4;

struct TVinculoCaixa {
    TztCheckBox* TPaginaCustomizacao::*Caixa;
    bool (TConfig::*Ler)() const;
    void (TConfig::*Gravar)(bool);
};

struct TVinculoLista {
    QComboBox* TPaginaCustomizacao::*Lista;
    int (TConfig::*Ler)() const;
    void (TConfig::*Gravar)(int);
    const QString* Indisponivel;  // check of the retired quote layout, or null
};

using P = TPaginaCustomizacao;
// Each group in the order its settings are written.
const TVinculoCaixa CaixasGeralPAF[] = {
    {&P::chkPermiteEstoqueNegativo, &TConfig::GetVenderSemEstoque, &TConfig::SetVenderSemEstoque},
    {&P::chkPermitirEmitirNFe, &TConfig::GetEmiteNFe, &TConfig::SetEmiteNFe},
    {&P::chkBloquearEstoqueMarcPreco, &TConfig::GetBloqEstoqMarcPrc, &TConfig::SetBloqEstoqMarcPrc},
    {&P::chkAlterarPrCprCalculaPrVda, &TConfig::GetAltPrCprCalcPrVda, &TConfig::SetAltPrCprCalcPrVda},
    // Reads true for personalisations 2, 3 and 8 whatever is stored; saving stores the box.
    {&P::chkVincularVendedorAoCliente, &TConfig::GetTravarVdrCliente, &TConfig::SetTravarVdrCliente},
    {&P::chkDigVerificador, &TConfig::GetDigitoVerificador, &TConfig::SetDigitoVerificador},
    {&P::chkManterCompatibilidadePreco, &TConfig::GetCompatPrecos, &TConfig::SetCompatPrecos},
    {&P::chkPrecoAVAuto, &TConfig::GetPrecoAvAuto, &TConfig::SetPrecoAvAuto},
    {&P::chkPermitirManutEstoq, &TConfig::GetPermManutEstoq, &TConfig::SetPermManutEstoq},
    {&P::chkPermitirTransfEstoqueSetores, &TConfig::GetPermTransfEstoqSetores, &TConfig::SetPermTransfEstoqSetores},
    {&P::chkPermitirEmissaoDeRomaneio, &TConfig::GetPermiteEmissaoRomaneio, &TConfig::SetPermiteEmissaoRomaneio},
    {&P::chkPermitirFazerPV, &TConfig::GetPermiteFzPreVendas, &TConfig::SetPermiteFzPreVendas},
    {&P::chkPermitirFazerDAV, &TConfig::GetPermiteFzDAV, &TConfig::SetPermiteFzDAV},
    {&P::chkRecomporGT, &TConfig::GetRecomporGT, &TConfig::SetRecomporGT},
};
const TVinculoLista Listas[] = {
    {&P::cboModeloPreVenda, &TConfig::GetModeloPreVenda, &TConfig::SetModeloPreVenda, nullptr},
    {&P::cboModeloPreVendaEmail, &TConfig::GetModeloPreVendaEmail, &TConfig::SetModeloPreVendaEmail, nullptr},
    {&P::cboModeloDAV, &TConfig::GetModeloPedido, &TConfig::SetModeloPedido, nullptr},
    {&P::cboModeloDAVEmail, &TConfig::GetModeloPedidoEmail, &TConfig::SetModeloPedidoEmail, nullptr},
    {&P::cboModeloOrcamento, &TConfig::GetModeloOrcamento, &TConfig::SetModeloOrcamento, &MensagemOrcamento},
    {&P::cboModeloOrcamentoEmail, &TConfig::GetModeloOrcamentoEmail, &TConfig::SetModeloOrcamentoEmail,
     &MensagemOrcamentoEmail},
    {&P::cboModeloRomaneioSeparacao, &TConfig::GetModeloRomaneioSeparacao, &TConfig::SetModeloRomaneioSeparacao,
     nullptr},
    {&P::cboModeloServiceOS, &TConfig::GetModeloServiceOS, &TConfig::SetModeloServiceOS, nullptr},
    {&P::cboModeloServiceOSEmail, &TConfig::GetModeloServiceOSEmail, &TConfig::SetModeloServiceOSEmail, nullptr},
    {&P::cboModeloServiceOrcamento, &TConfig::GetModeloServiceOrcamento, &TConfig::SetModeloServiceOrcamento, nullptr},
    {&P::cboModeloServiceOrcamentoEmail, &TConfig::GetModeloServiceOrcamentoEmail,
     &TConfig::SetModeloServiceOrcamentoEmail, nullptr},
    {&P::cboTabelaPrecosCupom, &TConfig::GetTabelaPrecoCupom, &TConfig::SetTabelaPrecoCupom, nullptr},
    {&P::cboLayoutEtiqueta, &TConfig::GetLayoutEtiqueta, &TConfig::SetLayoutEtiqueta, nullptr},
    {&P::cboModeloCarne, &TConfig::GetModeloCarne, &TConfig::SetModeloCarne, nullptr},
};
const TVinculoCaixa CaixasComprasImagens[] = {
    {&P::chkTemCotacaoOnLine, &TConfig::GetTemCotacaoOnLine, &TConfig::SetTemCotacaoOnLine},
    {&P::chkUsaServidorFotosCompartilhado, &TConfig::GetUsaServidorFotosCompart, &TConfig::SetUsaServidorFotosCompart},
};
const TVinculoCaixa CaixasWms[] = {
    {&P::chkTemIntegracaoWms, &TConfig::GetTemIntegracaoWMS, &TConfig::SetTemIntegracaoWMS},
    {&P::chkTemSeparacaoMercadoriasWms, &TConfig::GetTemSeparacaoMercadoriasWMS,
     &TConfig::SetTemSeparacaoMercadoriasWMS},
    {&P::chkTemConferenciaMercadoriasWms, &TConfig::GetTemConferenciaMercadoriasWMS,
     &TConfig::SetTemConferenciaMercadoriasWMS},
};

template <size_t N>
void Carregar(TPaginaCustomizacao& Pagina, const TVinculoCaixa (&Caixas)[N]) {
    for (const auto& c : Caixas) (Pagina.*c.Caixa)->SetChecked((Config->*c.Ler)());
}

template <size_t N>
void Gravar(TPaginaCustomizacao& Pagina, const TVinculoCaixa (&Caixas)[N]) {
    for (const auto& c : Caixas) TPaginaConfiguracoes::Alterar(c.Ler, c.Gravar, (Pagina.*c.Caixa)->Checked());
}

}  // namespace uPaginaCustomizacao_impl


TPaginaCustomizacao::TPaginaCustomizacao(TfrmDlgConfiguracoes& Dialogo)
    : TPaginaConfiguracoes(Dialogo, QStringLiteral("tbsCustomizacao"), uPaginaCustomizacao_impl::TituloPagina, true) {
    // The groups go above the closing stretch, the print button above them.
    auto* vertical = new QVBoxLayout(Conteudo());
    vertical->addStretch(1);
    btnImprimirConfigSistema = new TButton(Conteudo(), QStringLiteral("btnImprimirConfigSistema"));
    btnImprimirConfigSistema->SetCaption(QStringLiteral("Imprimir"));
    auto* topo = new QHBoxLayout;
    topo->addStretch(1);
    topo->addWidget(btnImprimirConfigSistema);
    vertical->insertLayout(0, topo);
    Ligar(btnImprimirConfigSistema, &TButton::clicked, this, &TPaginaCustomizacao::btnImprimirConfigSistemaClick);
    CriarGeral();
    CriarVendas();
    CriarOutros();
}

void TPaginaCustomizacao::CriarGeral() {
    QWidget* pai = Conteudo();
    QGridLayout* geral = NovoGrupo(QStringLiteral("Geral"), QStringLiteral("grpGeral"));
    const struct {
        TztCheckBox** Caixa;
        const char* Nome;
        QString Texto;
    } caixas[] = {
        {&chkPermiteEstoqueNegativo, "chkPermiteEstoqueNegativo", QStringLiteral("Permitir vender sem estoque")},
        {&chkPermitirEmitirNFe, "chkPermitirEmitirNFe", QStringLiteral("Permitir emitir NFe")},
        {&chkBloquearEstoqueMarcPreco, "chkBloquearEstoqueMarcPreco",
         QStringLiteral("Bloquear estoque para marcação de preços")},
        {&chkAlterarPrCprCalculaPrVda, "chkAlterarPrCprCalculaPrVda",
         QStringLiteral("Alterar preço de compra calcula pr. venda")},
        {&chkVincularVendedorAoCliente, "chkVincularVendedorAoCliente", QStringLiteral("Vincular vendedor ao cliente")},
        {&chkDigVerificador, "chkDigVerificador", QStringLiteral("Usar digito verificador no cód. produto")},
        {&chkManterCompatibilidadePreco, "chkManterCompatibilidadePreco",
         QStringLiteral("Manter compatibilidade de preços")},
        {&chkPrecoAVAuto, "chkPrecoAVAuto", QStringLiteral("Preço à vista automático")},
        {&chkPermitirManutEstoq, "chkPermitirManutEstoq", QStringLiteral("Permitir fazer manutenção no estoque")},
        {&chkPermitirTransfEstoqueSetores, "chkPermitirTransfEstoqueSetores",
         QStringLiteral("Permitir fazer transferência de estoque entre setores")},
        {&chkPermitirEmissaoDeRomaneio, "chkPermitirEmissaoDeRomaneio",
         QStringLiteral("Permitir emissão de romaneio de vendas")},
    };
    int i = 0;
    for (const auto& c : caixas) {
        *c.Caixa = NovaCaixa(pai, QString::fromLatin1(c.Nome), c.Texto);
        geral->addWidget(*c.Caixa, i % 6, i / 6);
        ++i;
    }
    chkPermiteEstoqueNegativo->setToolTip(
        QStringLiteral("Permite vender um produto cujo estoque é menor ou igual a zero"));

    QGridLayout* paf = NovoGrupo(QStringLiteral("PAF"), QStringLiteral("grpPAF"));
    chkPermitirFazerPV = NovaCaixa(pai, QStringLiteral("chkPermitirFazerPV"), QStringLiteral("Permitir fazer PV"));
    chkPermitirFazerDAV = NovaCaixa(pai, QStringLiteral("chkPermitirFazerDAV"), QStringLiteral("Permitir fazer DAV"));
    chkRecomporGT = NovaCaixa(pai, QStringLiteral("chkRecomporGT"), QStringLiteral("Recompor GT"));
    paf->addWidget(chkPermitirFazerPV, 0, 0);
    paf->addWidget(chkPermitirFazerDAV, 0, 1);
    paf->addWidget(chkRecomporGT, 0, 2);
}

void TPaginaCustomizacao::CriarVendas() {
    QWidget* pai = Conteudo();
    QGridLayout* vendas = NovoGrupo(QStringLiteral("Vendas"), QStringLiteral("grpVendas"));
    const struct {
        QComboBox** Lista;
        const char* Nome;
        QString Texto;
    } listas[] = {
        {&cboModeloPreVenda, "cboModeloPreVenda", QStringLiteral("Modelo da PV-Pedido:")},
        {&cboModeloPreVendaEmail, "cboModeloPreVendaEmail", QStringLiteral("Modelo da PV-Pedido Email:")},
        {&cboModeloDAV, "cboModeloDAV", QStringLiteral("Modelo do DAV-Pedido:")},
        {&cboModeloDAVEmail, "cboModeloDAVEmail", QStringLiteral("Modelo do DAV-Pedido Email:")},
        {&cboModeloOrcamento, "cboModeloOrcamento", QStringLiteral("Modelo do DAV-Orçamento:")},
        {&cboModeloOrcamentoEmail, "cboModeloOrcamentoEmail", QStringLiteral("Modelo do DAV-Orçamento Email:")},
        {&cboModeloRomaneioSeparacao, "cboModeloRomaneioSeparacao", QStringLiteral("Modelo do Romaneio Sep.")},
        {&cboModeloServiceOS, "cboModeloServiceOS", QStringLiteral("Modelo do Service-OS:")},
        {&cboModeloServiceOSEmail, "cboModeloServiceOSEmail", QStringLiteral("Modelo do Service-OS Email:")},
        {&cboModeloServiceOrcamento, "cboModeloServiceOrcamento", QStringLiteral("Modelo do Service Orçamento:")},
        {&cboModeloServiceOrcamentoEmail, "cboModeloServiceOrcamentoEmail",
         QStringLiteral("Modelo do Service Orçamento Email:")},
        {&cboTabelaPrecosCupom, "cboTabelaPrecosCupom", QStringLiteral("Tabela de Preço Cupom")},
        {&cboLayoutEtiqueta, "cboLayoutEtiqueta", QStringLiteral("Layout Etiqueta")},
    };
    int linha = 0;
    for (const auto& c : listas) {
        *c.Lista = NovaLista(pai, QString::fromLatin1(c.Nome));
        (*c.Lista)->setMinimumWidth(260);
        vendas->addWidget(
            NovoRotulo(pai, QStringLiteral("lbl") + QString::fromLatin1(c.Nome).mid(3), c.Texto, *c.Lista), linha, 0);
        vendas->addWidget(*c.Lista, linha++, 1);
    }
    vendas->setColumnStretch(2, 1);
}

void TPaginaCustomizacao::CriarOutros() {
    QWidget* pai = Conteudo();
    QGridLayout* financeiro = NovoGrupo(QStringLiteral("Financeiro"), QStringLiteral("grpFinanceiro"));
    cboModeloCarne = NovaLista(pai, QStringLiteral("cboModeloCarne"));
    cboModeloCarne->setMinimumWidth(230);
    financeiro->addWidget(NovoRotulo(pai, QStringLiteral("lblModeloCarne"),
                                     QStringLiteral("Modelo Carnê de Recebimento"), cboModeloCarne),
                          0, 0);
    financeiro->addWidget(cboModeloCarne, 0, 1);
    financeiro->setColumnStretch(2, 1);

    QGridLayout* compras = NovoGrupo(QStringLiteral("Compras"), QStringLiteral("grpCompras"));
    chkTemCotacaoOnLine = NovaCaixa(pai, QStringLiteral("chkTemCotacaoOnLine"), QStringLiteral("Tem cotação On-Line"));
    compras->addWidget(chkTemCotacaoOnLine, 0, 0);

    QGridLayout* imagens =
        NovoGrupo(QStringLiteral("Servidor Remoto de Imagens"), QStringLiteral("grpServidorImagens"));
    chkUsaServidorFotosCompartilhado = NovaCaixa(pai, QStringLiteral("chkUsaServidorFotosCompartilhado"),
                                                 QStringLiteral("Usa Servidor de Fotos Compartilhado"));
    cboCodIndentServidorFotos =
        NovaLista(pai, QStringLiteral("cboCodIndentServidorFotos"),
                  {QStringLiteral("0. Código (SKU)"), QStringLiteral("1. Referência (Part Number)"),
                   QStringLiteral("2. Código de Barras (Gtin14)")});
    cboCodIndentServidorFotos->setCurrentIndex(0);
    imagens->addWidget(chkUsaServidorFotosCompartilhado, 0, 0, 1, 2);
    imagens->addWidget(NovoRotulo(pai, QStringLiteral("lblCodIndentServidorFotos"),
                                  QStringLiteral("Localizar imagens por:"), cboCodIndentServidorFotos),
                       1, 0);
    imagens->addWidget(cboCodIndentServidorFotos, 1, 1);
    imagens->setColumnStretch(2, 1);

    QGridLayout* wms = NovoGrupo(QStringLiteral("Servidor WMS"), QStringLiteral("grpServidorWms"));
    chkTemIntegracaoWms =
        NovaCaixa(pai, QStringLiteral("chkTemIntegracaoWms"), QStringLiteral("Tem Integração Com o Servidor WMS"));
    chkTemSeparacaoMercadoriasWms =
        NovaCaixa(pai, QStringLiteral("chkTemSeparacaoMercadoriasWms"), QStringLiteral("Tem Separação de Mercadorias"));
    chkTemConferenciaMercadoriasWms = NovaCaixa(pai, QStringLiteral("chkTemConferenciaMercadoriasWms"),
                                                QStringLiteral("Tem Conferência de Mercadorias"));
    wms->addWidget(chkTemIntegracaoWms, 0, 0, 1, 2);
    wms->addWidget(NovoRotulo(pai, QStringLiteral("lblControleEstoque"), QStringLiteral("Controle de Estoque")), 1, 0,
                   1, 2);
    wms->addWidget(chkTemSeparacaoMercadoriasWms, 2, 0);
    wms->addWidget(chkTemConferenciaMercadoriasWms, 2, 1);
    wms->setColumnStretch(2, 1);

    for (TztCheckBox* caixa :
         {chkUsaServidorFotosCompartilhado, chkTemSeparacaoMercadoriasWms, chkTemConferenciaMercadoriasWms})
        Ligar(caixa, &QAbstractButton::clicked, this, &TPaginaCustomizacao::chkUsaServidorFotosCompartilhadoClick);
}

void TPaginaCustomizacao::Criar() {
    const QString padrao = QStringLiteral("0. Padrão");
    const QString bobina = QStringLiteral("Bobina Térmica");
    const QStringList preVenda = {padrao, QStringLiteral("1. A5"), QStringLiteral("2. ") + bobina};
    const QStringList orcamento = {padrao,
                                   QStringLiteral("1. Comercial Aurora"),
                                   QStringLiteral("2. A5"),
                                   QStringLiteral("3. Tremol"),
                                   QStringLiteral("4. Casa Ipê (Indisponível)"),
                                   QStringLiteral("5. Pelmadra"),
                                   QStringLiteral("6. ") + bobina};
    const QStringList serviceOS = {QStringLiteral("0. Modelo 1 (A4 Padrão)"), QStringLiteral("1. Modelo 2 (A4 Gaviro)"),
                                   QStringLiteral("2. Modelo 3 (A4 Ferragens Central e Elétrica Luz Forte)"),
                                   QStringLiteral("3. ") + bobina};
    const struct {
        QComboBox* Lista;
        QStringList Itens;
    } itens[] = {
        {cboModeloPreVenda, preVenda},
        {cboModeloPreVendaEmail, preVenda.mid(0, 2)},
        {cboModeloDAV, preVenda},
        {cboModeloDAVEmail, preVenda.mid(0, 2)},
        {cboModeloOrcamento, orcamento},
        {cboModeloOrcamentoEmail, orcamento.mid(0, 6)},
        {cboModeloRomaneioSeparacao,
         {padrao, QStringLiteral("1. Matricial A5"), QStringLiteral("2. A5"), QStringLiteral("3. ") + bobina}},
        {cboModeloServiceOS, serviceOS},
        {cboModeloServiceOSEmail, serviceOS.mid(0, 3)},
        {cboModeloServiceOrcamento, serviceOS},
        {cboModeloServiceOrcamentoEmail, serviceOS.mid(0, 3)},
        {cboTabelaPrecosCupom,
         {QStringLiteral("Preço de Venda Romaneio de Origem"), QStringLiteral("Preço de Venda à Vista - Varejo"),
          QStringLiteral("Preço de Venda à Prazo - Varejo"), QStringLiteral("Preço de Venda Cliente Classe A"),
          QStringLiteral("Preço de Venda Cliente Classe B"), QStringLiteral("Preço de Venda à Vista - Atacado"),
          QStringLiteral("Preço de Venda à Prazo - Atacado"), QStringLiteral("Preço de Transferência")}},
        {cboLayoutEtiqueta,
         {QStringLiteral("Modelo 1 - Padrão"), QStringLiteral("Modelo 2 - Sardelio, Novo Fulgaro"),
          QStringLiteral("Modelo 3 - Materiais Rio Claro"), QStringLiteral("Modelo 4 - KTR")}},
        {cboModeloCarne, {padrao, QStringLiteral("1. ") + bobina}},
    };
    for (const auto& i : itens) {
        i.Lista->clear();
        i.Lista->addItems(i.Itens);
    }
    Titulo()->setText(QStringLiteral("%1 (Cliente: %2)")
                          .arg(uPaginaCustomizacao_impl::TituloPagina, NomePersonalizacao(Config->GetCodCliente())));
}

void TPaginaCustomizacao::Carregar() {
    using namespace uPaginaCustomizacao_impl;
    uPaginaCustomizacao_impl::Carregar(*this, CaixasGeralPAF);
    for (const auto& l : Listas) MostrarIndice(this->*l.Lista, (Config->*l.Ler)());
    uPaginaCustomizacao_impl::Carregar(*this, CaixasComprasImagens);
    MostrarIndice(cboCodIndentServidorFotos, Config->GetCodIdentServidorFotos());
    uPaginaCustomizacao_impl::Carregar(*this, CaixasWms);
}

void TPaginaCustomizacao::GravarEmpresa() {
    using namespace uPaginaCustomizacao_impl;
    Gravar(*this, CaixasGeralPAF);
    for (const auto& l : Listas) {
        // The retired quote layout is refused without bringing this page to
        // the front: that would show it to users who may not see it.
        if (l.Indisponivel && (this->*l.Lista)->currentIndex() == ModeloOrcamentoIndisponivel)
            throw uAppCore::EValidationError(*l.Indisponivel);
        Alterar(l.Ler, l.Gravar, IndiceOu(this->*l.Lista, (Config->*l.Ler)()));
    }
    Gravar(*this, CaixasComprasImagens);
    // Shared images are always linked by the product code.
    const int chave = chkUsaServidorFotosCompartilhado->Checked()
                          ? 0
                          : IndiceOu(cboCodIndentServidorFotos, Config->GetCodIdentServidorFotos());
    Alterar(&TConfig::GetCodIdentServidorFotos, &TConfig::SetCodIdentServidorFotos, chave);
    Gravar(*this, CaixasWms);
}

void TPaginaCustomizacao::btnImprimirConfigSistemaClick() {
    // The printout is made from the stored settings, not from the values on screen.
    QString arquivo;
    TRelConfigSistema::GerarRelatorioConfiguracao(arquivo);
    if (!QFileInfo::exists(arquivo)) return;
    if (Application->MessageBox(QStringLiteral("Deseja abrir o arquivo para visualização?"),
                                QStringLiteral("Configurações do sistema"), MB_YESNO | MB_ICONQUESTION) == IDYES)
        TServicos::Shell().Abrir(arquivo);
}

void TPaginaCustomizacao::chkUsaServidorFotosCompartilhadoClick() {
    // Companies sharing the images must link them by the product code.
    if (chkUsaServidorFotosCompartilhado->Checked()) cboCodIndentServidorFotos->setCurrentIndex(0);
}
