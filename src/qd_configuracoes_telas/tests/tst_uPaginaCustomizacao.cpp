#include "AcoesUsuario.h"
#include "PaginasDialogo.h"

#include <QdTelas.h>
#include <uAppCore.h>
#include <uPaginaCustomizacao.h>

#include <QFileInfo>
#include <QLabel>

class TPaginaCustomizacaoTest : public TPaginasDialogoTest {
protected:
    TPaginaCustomizacao& Pagina() { return *FDialogo->tbsCustomizacao; }
};

TEST(NomePersonalizacao, NamesTheStandardAndFortyOneCustomers) {
    struct {
        int Codigo;
        const char* Nome;
    } const casos[] = {
        {0, "Padrão"}, {1, "Comercial Aurora"}, {41, "Distribuidora Sul Mineira"}, {42, ""}, {-1, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        EXPECT_EQ(NomePersonalizacao(c.Codigo), QString::fromUtf8(c.Nome));
    }
}

TEST_F(TPaginaCustomizacaoTest, TitleNamesThePersonalisation) {
    struct {
        int Codigo;
        const char* Titulo;
    } const casos[] = {
        {0, "Configurações relativas à customização do sistema (Cliente: Padrão)"},
        {3, "Configurações relativas à customização do sistema (Cliente: Casa Ipê)"},
        {42, "Configurações relativas à customização do sistema (Cliente: )"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        GravarColuna(QStringLiteral("cod_cliente"), c.Codigo);
        Abrir();
        EXPECT_EQ(Pagina().Titulo()->text(), QString::fromUtf8(c.Titulo));
    }
}

TEST_F(TPaginaCustomizacaoTest, ModelListsHoldTheirDocumentsItems) {
    Abrir();
    struct {
        const char* Lista;
        int Itens;
        int Indice;
        const char* Texto;
    } const casos[] = {
        {"cboModeloPreVenda", 3, 2, "2. Bobina Térmica"},
        {"cboModeloPreVendaEmail", 2, 1, "1. A5"},
        {"cboModeloDAV", 3, 2, "2. Bobina Térmica"},
        {"cboModeloDAVEmail", 2, 1, "1. A5"},
        {"cboModeloOrcamento", 7, 6, "6. Bobina Térmica"},
        {"cboModeloOrcamentoEmail", 6, 5, "5. Pelmadra"},
        {"cboModeloRomaneioSeparacao", 4, 1, "1. Matricial A5"},
        {"cboModeloServiceOS", 4, 0, "0. Modelo 1 (A4 Padrão)"},
        {"cboModeloServiceOSEmail", 3, 1, "1. Modelo 2 (A4 Gaviro)"},
        {"cboModeloServiceOrcamento", 4, 3, "3. Bobina Térmica"},
        {"cboModeloServiceOrcamentoEmail", 3, 0, "0. Modelo 1 (A4 Padrão)"},
        {"cboTabelaPrecosCupom", 8, 7, "Preço de Transferência"},
        {"cboLayoutEtiqueta", 4, 3, "Modelo 4 - KTR"},
        {"cboModeloCarne", 2, 1, "1. Bobina Térmica"},
        {"cboCodIndentServidorFotos", 3, 2, "2. Código de Barras (Gtin14)"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Lista);
        auto* lista = Controle<QComboBox>(c.Lista);
        ASSERT_NE(lista, nullptr);
        EXPECT_EQ(lista->count(), c.Itens);
        EXPECT_EQ(lista->itemText(c.Indice), QString::fromUtf8(c.Texto));
        EXPECT_FALSE(lista->isEditable());
    }
    EXPECT_TRUE(Pagina().cboModeloOrcamento->itemText(4).endsWith(QStringLiteral(" (Indisponível)")));
}

TEST_F(TPaginaCustomizacaoTest, SettingsGoFromTheRowToTheControlsAndBack) {
    const TCasoColuna casos[] = {
        {"lvendersemestoque", "chkPermiteEstoqueNegativo", "T", "T", "F", "F"},
        {"emite_nfe", "chkPermitirEmitirNFe", "F", "F", "T", "T"},
        {"bloq_estoq_marc_prc", "chkBloquearEstoqueMarcPreco", "T", "T", "F", "F"},
        {"alt_pr_cpr_calc_pr_vda", "chkAlterarPrCprCalculaPrVda", "F", "F", "T", "T"},
        {"travar_vdr_cliente", "chkVincularVendedorAoCliente", "T", "T", "F", "F"},
        {"ldigito_verificador", "chkDigVerificador", "F", "F", "T", "T"},
        {"compat_precos", "chkManterCompatibilidadePreco", "T", "T", "F", "F"},
        {"preco_av_auto", "chkPrecoAVAuto", "F", "F", "T", "T"},
        {"perm_manut_estoq", "chkPermitirManutEstoq", "T", "T", "F", "F"},
        {"perm_transf_estoq_setores", "chkPermitirTransfEstoqueSetores", "F", "F", "T", "T"},
        {"permite_emissao_romaneio", "chkPermitirEmissaoDeRomaneio", "T", "T", "F", "F"},
        {"permite_fz_pre_vendas", "chkPermitirFazerPV", "F", "F", "T", "T"},
        {"permite_fz_dav", "chkPermitirFazerDAV", "T", "T", "F", "F"},
        {"recompor_gt", "chkRecomporGT", "F", "F", "T", "T"},
        {"modelo_pre_venda", "cboModeloPreVenda", "2", "2", "1", "1"},
        {"modelo_pre_venda_email", "cboModeloPreVendaEmail", "1", "1", "0", "0"},
        {"modelo_pedido", "cboModeloDAV", "1", "1", "2", "2"},
        {"modelo_pedido_email", "cboModeloDAVEmail", "0", "0", "1", "1"},
        {"modelo_orcamento", "cboModeloOrcamento", "6", "6", "5", "5"},
        {"modelo_orcamento_email", "cboModeloOrcamentoEmail", "3", "3", "2", "2"},
        {"modelo_romaneio_separacao", "cboModeloRomaneioSeparacao", "3", "3", "1", "1"},
        {"modelo_service_os", "cboModeloServiceOS", "2", "2", "3", "3"},
        {"modelo_service_os_email", "cboModeloServiceOSEmail", "1", "1", "2", "2"},
        {"modelo_service_orcamento", "cboModeloServiceOrcamento", "3", "3", "0", "0"},
        {"modelo_service_orcamento_email", "cboModeloServiceOrcamentoEmail", "2", "2", "1", "1"},
        {"tabela_preco_cupom", "cboTabelaPrecosCupom", "7", "7", "4", "4"},
        {"layout_etiqueta", "cboLayoutEtiqueta", "1", "1", "3", "3"},
        {"modelo_carne", "cboModeloCarne", "1", "1", "0", "0"},
        {"tem_cotacao_on_line", "chkTemCotacaoOnLine", "T", "T", "F", "F"},
        {"usa_servidor_fotos_compart", "chkUsaServidorFotosCompartilhado", "F", "F", "F", "F"},
        {"cod_ident_servidor_fotos", "cboCodIndentServidorFotos", "2", "2", "1", "1"},
        {"tem_integracao_wms", "chkTemIntegracaoWms", "F", "F", "T", "T"},
        {"tem_separacao_mercadorias_wms", "chkTemSeparacaoMercadoriasWms", "F", "F", "T", "T"},
        {"tem_conferencia_mercadorias_wms", "chkTemConferenciaMercadoriasWms", "F", "F", "T", "T"},
    };
    // The WMS integration needs an address and a key on the sales page.
    GravarColuna(QStringLiteral("end_point_wms"), QStringLiteral("https://wms.exemplo.com.br/api"));
    GravarColuna(QStringLiteral("api_key_wms"), QStringLiteral("chave"));
    VerificarIdaEVolta(casos);
}

// An unknown stored model shows no item and survives a save untouched.
TEST_F(TPaginaCustomizacaoTest, StoredModelWithoutItemIsKept) {
    GravarColuna(QStringLiteral("modelo_pre_venda"), 9);
    GravarColuna(QStringLiteral("layout_etiqueta"), 7);
    Abrir();
    EXPECT_EQ(Pagina().cboModeloPreVenda->currentIndex(), -1);
    EXPECT_EQ(Pagina().cboLayoutEtiqueta->currentIndex(), -1);
    FDialogo->GravarConfiguracoes();
    EXPECT_EQ(LerColuna(QStringLiteral("modelo_pre_venda")), QStringLiteral("9"));
    EXPECT_EQ(LerColuna(QStringLiteral("layout_etiqueta")), QStringLiteral("7"));
}

// The box shows true for personalisations 2, 3 and 8 whatever is stored.
TEST_F(TPaginaCustomizacaoTest, SellerLinkShowsTrueForItsPersonalisations) {
    GravarColuna(QStringLiteral("travar_vdr_cliente"), QStringLiteral("F"));
    for (int cod : {0, 2, 3, 8, 9}) {
        SCOPED_TRACE(cod);
        GravarColuna(QStringLiteral("cod_cliente"), cod);
        Abrir();
        EXPECT_EQ(Pagina().chkVincularVendedorAoCliente->isChecked(), cod == 2 || cod == 3 || cod == 8);
    }
}

TEST_F(TPaginaCustomizacaoTest, RetiredQuoteLayoutIsRefusedAtSaving) {
    struct {
        const char* Lista;
        const char* Mensagem;
    } const casos[] = {
        {"cboModeloOrcamento",
         "O modelo de DAV orçamento selecionado não está mais disponível para uso. Verifique e tente novamente."},
        {"cboModeloOrcamentoEmail",
         "O modelo de DAV orçamento Email selecionado não está mais disponível para uso. "
         "Verifique e tente novamente."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Lista);
        Abrir();
        ASSERT_FALSE(FDialogo->pgcConfiguracoes->isTabVisible(FDialogo->pgcConfiguracoes->indexOf(&Pagina())));
        const QStringList linha = DumpTabParam();
        Pagina().chkRecomporGT->setChecked(!Config->GetRecomporGT());  // a change that must not reach the row
        Controle<QComboBox>(c.Lista)->setCurrentIndex(4);
        try {
            FDialogo->GravarConfiguracoes();
            ADD_FAILURE() << "saved";
        } catch (const uAppCore::EValidationError& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Mensagem));
        }
        EXPECT_EQ(DumpTabParam(), linha);
        // A user not allowed to see the page is not shown it by the error.
        EXPECT_FALSE(FDialogo->pgcConfiguracoes->isTabVisible(FDialogo->pgcConfiguracoes->indexOf(&Pagina())));
    }
}

TEST_F(TPaginaCustomizacaoTest, SharedPhotoServerAlwaysStoresTheProductCodeKey) {
    GravarColuna(QStringLiteral("cod_ident_servidor_fotos"), 1);
    Abrir();
    FDialogo->show();
    Pagina().cboCodIndentServidorFotos->setCurrentIndex(2);
    Pagina().chkUsaServidorFotosCompartilhado->click();
    ASSERT_TRUE(Pagina().chkUsaServidorFotosCompartilhado->isChecked());
    EXPECT_EQ(Pagina().cboCodIndentServidorFotos->currentIndex(), 0);

    // The picking and checking boxes reset the key too while the box is ticked.
    Pagina().cboCodIndentServidorFotos->setCurrentIndex(1);
    Pagina().chkTemSeparacaoMercadoriasWms->click();
    EXPECT_EQ(Pagina().cboCodIndentServidorFotos->currentIndex(), 0);
    Pagina().chkTemSeparacaoMercadoriasWms->click();

    Pagina().cboCodIndentServidorFotos->setCurrentIndex(2);
    FDialogo->GravarConfiguracoes();
    EXPECT_EQ(LerColuna(QStringLiteral("usa_servidor_fotos_compart")), QStringLiteral("T"));
    EXPECT_EQ(LerColuna(QStringLiteral("cod_ident_servidor_fotos")), QStringLiteral("0"));

    Pagina().chkUsaServidorFotosCompartilhado->click();
    Pagina().cboCodIndentServidorFotos->setCurrentIndex(2);
    FDialogo->GravarConfiguracoes();
    EXPECT_EQ(LerColuna(QStringLiteral("usa_servidor_fotos_compart")), QStringLiteral("F"));
    EXPECT_EQ(LerColuna(QStringLiteral("cod_ident_servidor_fotos")), QStringLiteral("2"));
}

TEST_F(TPaginaCustomizacaoTest, PrintoutIsOpenedOnlyWhenAsked) {
    AcoesUsuario::TShellRegistrado shell;
    Abrir();
    for (int resposta : {IDNO, IDYES}) {
        SCOPED_TRACE(resposta);
        QdTeste::TCaixasRoteirizadas caixas;
        caixas.Responder(resposta);
        Pagina().btnImprimirConfigSistema->Click();
        ASSERT_EQ(caixas.Caixas().size(), 1);
        EXPECT_EQ(caixas.Ultima(),
                  (QdTeste::TCaixa{QStringLiteral("Deseja abrir o arquivo para visualização?"),
                                   QStringLiteral("Configurações do sistema"), MB_YESNO | MB_ICONQUESTION}));
    }
    ASSERT_EQ(shell.Abertos.size(), 1);
    EXPECT_EQ(QFileInfo(shell.Abertos[0]).fileName(), QStringLiteral("rel_config_sistema.txt"));
    EXPECT_TRUE(QFileInfo::exists(shell.Abertos[0]));
    Fotografar(FDialogo->tbsCustomizacao, QStringLiteral("configuracoes_customizacao"));
}
