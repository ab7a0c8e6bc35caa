#include "../../qd_telas_base/tests/PesquisaRoteirizada.h"
#include "AcoesUsuario.h"
#include "FotoPagina.h"
#include "PaginasDialogo.h"

#include <QdTelas.h>
#include <fmDlgPesquisaVendedor.h>
#include <uAppCore.h>
#include <uPaginaCustomizacao.h>
#include <uPaginaVendas.h>
#include <ztDBCtrls.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QScopeGuard>

#include <functional>

namespace tst_uPaginaVendas_impl {

class TPaginaVendasTest : public TPaginasDialogoTest {
protected:
    TPaginaVendasTest() {
        // Two stations with a fiscal printer and one without.
        Executar(QStringLiteral("insert into ecf (id, marca, modelo, tipo, num_serie) values "
                                "(1, 'BEMATECH', 'MP-4200', 'ECF-IF', 'BE0001')"));
        Executar(QStringLiteral("insert into ecf (id, marca, modelo, tipo, num_serie) values "
                                "(2, 'EPSON', 'TM-T81', 'ECF-IF', 'EP0002')"));
        for (const char* e : {"1, 'CAIXA 1', 1", "2, 'CAIXA 2', 2", "3, 'ESCRITORIO', null"})
            Executar(QStringLiteral("insert into estacoes (id, nome_desc, ecf_id) values (%1)").arg(e));
        // Active forms without flag bit 2 are listed; CHEQUE has the bit, VALE is inactive.
        for (const char* f : {"1, '01', 'DINHEIRO', 0, 'F', 'T', 'F'", "2, '02', 'CARTAO', 0, 'T', 'F', 'F'",
                              "3, '03', 'CHEQUE', 2, 'F', 'F', 'F'", "4, '04', 'VALE', 0, 'F', 'F', 'T'"})
            Executar(QStringLiteral("insert into formas_pgto (id, codigo, descricao, flags, permite_tef, "
                                    "permite_troco, linativo) values (%1)")
                         .arg(f));
        for (const char* f : {"1, '01', '00'", "1, '02', null", "1, '03', '03'", "1, '04', '04'", "2, '01', '10'"})
            Executar(QStringLiteral("insert into formpgto (caixa_id, pagamento, acodecf) values (%1)").arg(f));
        Executar(QStringLiteral("insert into vendedores (acodvendedor, anome, acodempresa) values (7, 'JOANA', '1')"));
        Executar(QStringLiteral("insert into fornecedor (acodfornecedor, arazaosocial, atipocadastro, acodempresa) "
                                "values (3, 'SEFAZ DAE', 'F', '1')"));
    }
    TPaginaVendas& Pagina() { return *FDialogo->tbsVendas; }
    // The payment codes shown, one "code|description|TEF|change|ECF" per row.
    QStringList Codigos() {
        QStringList linhas;
        TClientDataSet& cds = Pagina().cdsFormasPgto;
        for (cds.First(); !cds.Eof(); cds.Next()) {
            QStringList campos;
            for (const char* c : {"CODIGO", "DESCRICAO", "PERMITE_TEF", "PERMITE_TROCO", "ACODECF"})
                campos << cds.FieldByName(QString::fromLatin1(c)).AsString().trimmed();
            linhas << campos.join(u'|');
        }
        cds.First();
        return linhas;
    }
    QStringList FormPgto() {
        QStringList linhas;
        for (const auto& l : Consultar(QStringLiteral(
                 "select caixa_id, pagamento, coalesce(acodecf, '') from formpgto order by caixa_id, pagamento")))
            linhas << QStringLiteral("%1|%2|%3").arg(l[0].toString(), l[1].toString(), l[2].toString().trimmed());
        return linhas;
    }
    // The message a handler's error shows (the scripted boxes record it).
    QString ErroDe(const std::function<void()>& Acao) {
        Caixas.Limpar();
        Guard(Acao);
        return Caixas.Ultima().Texto;
    }

    QdTeste::TCaixasRoteirizadas Caixas;
};

}  // namespace tst_uPaginaVendas_impl

using namespace tst_uPaginaVendas_impl;

TEST_F(TPaginaVendasTest, CompanySettingsGoFromTheRowToTheControlsAndBack) {
    const TCasoColuna casos[] = {
        {"lmudarprecounit", "chkPermitirMudarPrecoUnit", "T", "T", "F", "F"},
        {"converter_red_preco_desc_ped", "chkConverterRedPrecoEmDescPed", "F", "F", "T", "T"},
        {"lcalcautoprecos", "chkUsarFotoDaClasse", "T", "T", "F", "F"},
        {"mostrar_obs_cliente_pedido", "chkMostrarObsClienteNoPedido", "F", "F", "T", "T"},
        {"usarsenhaparavendedor", "chkUsarSenhaParaVendedor", "T", "T", "F", "F"},
        {"exigir_corretor_pedido", "chkExigirCorretorPedido", "F", "F", "T", "T"},
        {"exigir_vendedor_cx_stand_alone", "chkExigirVendedorNoCxStandAlone", "T", "T", "F", "F"},
        {"imprimevalecredito", "chkImprimeValeCredito", "F", "F", "T", "T"},
        {"imp_caract_prod_dav", "chkImprimirCaracteristicasProdDAV", "T", "T", "F", "F"},
        {"agrupar_itens_rom_sep", "chkAgruparItensRomSep", "F", "F", "T", "T"},
        {"recalcdescaomudarformapgto_ped", "chkRecalcularDescontosAoAlterarFormaPgto", "T", "T", "F", "F"},
        {"proibir_venda_prod_desat", "chkProibirVendaProdDesat", "T", "T", "T", "T"},
        {"dias_limite_venda_prod_desat", "edtDiasLimiteVendaProdDesat", "30", "30", "45", "45"},
        {"desconto_por_pecas", "chkDescontoPorPecas", "T", "T", "T", "T"},
        {"qtde_pecas_para_desconto", "edtQtdePecasParaDesconto", "6", "6", "12", "12"},
        {"imprimir_comprovante_entrega", "chkImprimirComprovanteEntrega", "F", "F", "T", "T"},
        {"inf_end_entg_cupom", "chkInformarEnderecoEntregaNoCupom", "T", "T", "F", "F"},
        {"usa_tabela_precos", "chkUsaTabelaPrecos", "F", "F", "T", "T"},
        {"obrigar_mecanico_item_os", "chkObrigarMecanicoItemOS", "T", "T", "F", "F"},
        {"tipo_ordem_rom_sep", "cboTipoOrdemRomSep", "2", "2", "5", "5"},
        {"dias_vencimento_dae_st", "edtDiasVencimentoDAE_ST", "10", "10", "15", "15"},
        {"prazo_validade_orc", "edtPrazoValidadeOrcamento", "5", "5", "7", "7"},
        {"nmaiordescunit", "edtMaiorDescUnit", "5", "5,00", "7,5", "7.5"},
        {"nmaiordescglobal", "edtMaiorDescGlobal", "10", "10,00", "12", "12"},
        {"ncomissvst", "edtComissaoVista", "1.5", "1,50", "2", "2"},
        {"ncomisspzo", "edtComissaoPrazo", "3", "3,00", "0", "0"},
        {"end_point_orvanti", "edtEndPointOrvanti", "https://orvanti.exemplo", "https://orvanti.exemplo",
         "https://outro.exemplo", "https://outro.exemplo"},
        {"api_key_orvanti", "edtApiKeyOrvanti", "CHAVE-1", "CHAVE-1", "CHAVE-2", "CHAVE-2"},
        {"vendedor_online_id", "edtCodVendedorVendasOnLine", "7", "7", "", ""},
        {"fornecedor_padrao_dae_st", "edtCodFornecedorDAE_ST", "3", "3", "", "3"},
    };
    VerificarIdaEVolta(casos);
    Abrir();
    Pagina().memCondComerciaisOrcamento->setPlainText(QStringLiteral("30/60 dias"));
    FDialogo->GravarConfiguracoes();
    EXPECT_EQ(LerColuna(QStringLiteral("cond_pgto_default_orcamento")), "30/60 dias");
    EXPECT_EQ(Caixas.Caixas(), QList<QdTeste::TCaixa>{});
}

// The product search list edits a company column and a station key at once.
TEST_F(TPaginaVendasTest, ProductSearchChoiceIsStoredInTheColumnAndTheStationKey) {
    struct {
        const char* Caso;
        const char* Chave;  // Dispositivos.UsarCodBarras before; null: absent
        const char* Referencia;
        int Mostrado;
        int Escolhido;
        const char* ChaveDepois;
        const char* ReferenciaDepois;
        bool TamanhoVisivel;
    } const casos[] = {
        {"key absent: barcode", nullptr, "T", 2, 0, "0", "F", true},
        {"reference", "0", "T", 1, 2, "1", "F", false},
        {"code", "0", "F", 0, 1, "0", "T", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TIniFile ini(ArquivoConfig);
        if (c.Chave)
            ini.WriteString(QStringLiteral("Dispositivos"), QStringLiteral("UsarCodBarras"), QString::fromLatin1(c.Chave));
        else
            ini.DeleteKey(QStringLiteral("Dispositivos"), QStringLiteral("UsarCodBarras"));
        GravarColuna(QStringLiteral("lreferenciaoucodigo"), QString::fromLatin1(c.Referencia));
        Abrir();
        EXPECT_EQ(Pagina().cboLocalizarProdutosPor->currentIndex(), c.Mostrado);
        AcoesUsuario::Escolher(Pagina().cboLocalizarProdutosPor, c.Escolhido);
        EXPECT_EQ(Pagina().edtQtdeDigCodProduto->isVisibleTo(&Pagina()), c.TamanhoVisivel);
        FDialogo->GravarConfiguracoes();
        EXPECT_EQ(TIniFile(ArquivoConfig).ReadString(QStringLiteral("Dispositivos"), QStringLiteral("UsarCodBarras"), {}),
                  c.ChaveDepois);
        EXPECT_EQ(LerColuna(QStringLiteral("lreferenciaoucodigo")), c.ReferenciaDepois);
    }
}

TEST_F(TPaginaVendasTest, StationChoicesAreWrittenOnlyAfterTheCompanyRowIsStored) {
    Abrir();
    TPaginaVendas& p = Pagina();
    p.chkAvisarItemRepPedido->SetChecked(true);
    p.chkForcarImpressaoRomSepCompleta->SetChecked(true);
    p.cboImprimirComandaCaixa->setCurrentIndex(0);
    p.cboImprimirRelAbertFechCaixa->setCurrentIndex(2);
    p.cboImprimirRomaneioAoFinalizarPedido->setCurrentIndex(1);
    p.cboImprimirRomaneioAoSalvarOS->setCurrentIndex(2);
    p.cboEnviarOrcamentoOrvantiSalvar->setCurrentIndex(2);
    p.cboTipoPreVisualizacaoImagensProduto->setCurrentIndex(1);
    // Grouping by the item's entry order is refused while the row is written.
    p.chkAgruparItensRomSep->SetChecked(true);
    p.cboTipoOrdemRomSep->setCurrentIndex(4);
    const QByteArray antes = DumpEstacao();
    const QStringList linha = DumpTabParam();
    try {
        FDialogo->GravarConfiguracoes();
        ADD_FAILURE() << "grouping with the entry order was accepted";
    } catch (const uAppCore::EValidationError& e) {
        EXPECT_EQ(e.Message(), "Não é possível organizar por lançamento se tiver configurado pra agrupar itens, "
                               "verifique e tente novamente.");
    }
    EXPECT_EQ(DumpEstacao(), antes);
    EXPECT_EQ(DumpTabParam(), linha);

    p.cboTipoOrdemRomSep->setCurrentIndex(0);
    FDialogo->GravarConfiguracoes();
    const TLocalConfig& local = GetLocalConfig();
    EXPECT_TRUE(local.GetAvisarItemRepetidoNoPedido());
    EXPECT_TRUE(local.GetForcarImpressaoRomSepCompleta());
    EXPECT_EQ(local.GetImprimirCupomCaixa(), -1);
    EXPECT_EQ(local.GetImprimirRelAbertFechCaixa(), 1);
    EXPECT_EQ(local.GetImprimirRomaneioAoFinalizar(), 0);
    EXPECT_EQ(local.GetImprimirRomaneioAoFinalizarOS(), 1);
    EXPECT_EQ(local.GetEnviarOrcamentoOrvanti(), 1);
    EXPECT_EQ(local.GetTipoPreVisualizacaoImagensProduto(), 1);
}

TEST_F(TPaginaVendasTest, PaymentCodesOfTheChosenStationAreEditedAndWrittenBack) {
    Abrir();
    TPaginaVendas& p = Pagina();
    ASSERT_EQ(p.dlcbEstacoes->count(), 2);  // only the stations with a fiscal printer
    EXPECT_EQ(Codigos(), (QStringList{"01|DINHEIRO|Não|Sim|00", "02|CARTAO|Sim|Não|"}));
    EXPECT_EQ(p.edtMarca->Text(), "BEMATECH");
    EXPECT_EQ(p.edtNumSerieEcf->Text(), "BE0001");

    TClientDataSet& cds = p.cdsFormasPgto;
    EXPECT_THROW(cds.Append(), EOperacaoInvalida);
    EXPECT_THROW(cds.Delete(), EOperacaoInvalida);
    // Another station drops what was typed for the first.
    cds.Locate(QStringLiteral("CODIGO"), QStringLiteral("02"));
    cds.Edit();
    cds.FieldByName(QStringLiteral("ACODECF")).SetAsString(QStringLiteral("05"));
    cds.Post();
    AcoesUsuario::Escolher(p.dlcbEstacoes, 1);
    EXPECT_EQ(Codigos(), QStringList{"01|DINHEIRO|Não|Sim|10"});
    EXPECT_EQ(p.edtMarca->Text(), "EPSON");
    AcoesUsuario::Escolher(p.dlcbEstacoes, 0);
    EXPECT_EQ(Codigos(), (QStringList{"01|DINHEIRO|Não|Sim|00", "02|CARTAO|Sim|Não|"}));

    cds.Locate(QStringLiteral("CODIGO"), QStringLiteral("02"));
    cds.Edit();
    cds.FieldByName(QStringLiteral("ACODECF")).SetAsString(QStringLiteral("05"));
    cds.Post();
    EXPECT_TRUE(p.TemPendencias());
    FDialogo->GravarConfiguracoes();
    EXPECT_EQ(FormPgto(), (QStringList{"1|01|00", "1|02|05", "1|03|03", "1|04|04", "2|01|10"}));
}

TEST_F(TPaginaVendasTest, EcfCodeNeedsTwoDigitsFrom00To99) {
    struct {
        const char* Codigo;
        const char* Erro;  // empty: accepted
    } const casos[] = {
        {"", ""},
        {"07", ""},
        {"99", ""},
        {"7", "O código da forma de pagamento do ECF requer 2 digitos, ex.: 00"},
        {"-1", "Valor fora da faixa permitida: (00..99)"},
        {"AB", "Valor fora da faixa permitida: (00..99)"},
    };
    Abrir();
    TField& campo = Pagina().cdsFormasPgto.FieldByName(QStringLiteral("ACODECF"));
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        Pagina().cdsFormasPgto.Edit();
        QString erro;
        try {
            campo.SetAsString(QString::fromLatin1(c.Codigo));
        } catch (const uAppCore::EValidationError& e) {
            erro = e.Message();
        }
        EXPECT_EQ(erro, QString::fromUtf8(c.Erro));
        Pagina().cdsFormasPgto.Cancel();
    }
}

// Each check of the page: its message, and the page in front where the rule says so.
TEST_F(TPaginaVendasTest, EachCheckBringsItsMessage) {
    struct {
        const char* Caso;
        std::function<void(TfrmDlgConfiguracoes&)> Preparar;
        const char* Texto;
        bool PaginaNaFrente;
    } const casos[] = {
        {"on-line seller", [](TfrmDlgConfiguracoes& d) { d.tbsVendas->edtCodVendedorVendasOnLine->SetText("8"); },
         "O vendedor padrão ínformado para vendas on-line é inválido. Verifique e tente novamente", true},
        {"WMS address without scheme",
         [](TfrmDlgConfiguracoes& d) {
             d.tbsCustomizacao->chkTemIntegracaoWms->SetChecked(true);
             d.tbsVendas->edtEndPointWms->SetText("wms.exemplo:8080");
             d.tbsVendas->edtApiKeyWms->SetText("K");
         },
         "O EndPoint do Servidor Wms deve começar com http:// ou https://", false},
        {"WMS key",
         [](TfrmDlgConfiguracoes& d) {
             d.tbsCustomizacao->chkTemIntegracaoWms->SetChecked(true);
             d.tbsVendas->edtEndPointWms->SetText("https://wms.exemplo:8080/api");
         },
         "A Api Key de acesso ao Servidor Wms não foi informado corretamente. Verifique e tente novamente", false},
        {"server photos without WMS",
         [](TfrmDlgConfiguracoes& d) { d.tbsVendas->chkUsaFotosServidorWms->SetChecked(true); },
         "Não é possivel configurar o uso do servidor de fotos/imagens se o sistema não tiver integrado com o "
         "servidor WMS. Verifique e tente novamente",
         false},
        {"remote picking without WMS",
         [](TfrmDlgConfiguracoes& d) { d.tbsCustomizacao->chkTemSeparacaoMercadoriasWms->SetChecked(true); },
         "Não é possivel configurar o separação de mercadorias remota se o sistema não tiver integrado com o "
         "servidor WMS. Verifique e tente novamente",
         false},
        {"remote checking without WMS",
         [](TfrmDlgConfiguracoes& d) { d.tbsCustomizacao->chkTemConferenciaMercadoriasWms->SetChecked(true); },
         "Não é possivel configurar a conferência de mercadorias remota se o sistema não tiver integrado com o "
         "servidor WMS. Verifique e tente novamente",
         false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Abrir();
        const QStringList linha = DumpTabParam();
        c.Preparar(*FDialogo);
        FDialogo->pgcConfiguracoes->setCurrentWidget(FDialogo->tbsGeral);
        try {
            FDialogo->GravarConfiguracoes();
            ADD_FAILURE() << "saved";
        } catch (const uAppCore::EValidationError& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Texto));
        }
        EXPECT_EQ(FDialogo->pgcConfiguracoes->currentWidget() == FDialogo->tbsVendas, c.PaginaNaFrente);
        EXPECT_EQ(DumpTabParam(), linha);
    }
    // A well-formed address with its key passes.
    Abrir();
    FDialogo->tbsCustomizacao->chkTemIntegracaoWms->SetChecked(true);
    Pagina().edtEndPointWms->SetText(QStringLiteral(" http://localhost:9000/wms "));
    Pagina().edtApiKeyWms->SetText(QStringLiteral("K"));
    FDialogo->GravarConfiguracoes();
    EXPECT_EQ(LerColuna(QStringLiteral("end_point_wms")), " http://localhost:9000/wms ");
}

TEST_F(TPaginaVendasTest, LeavingTheQuantityOrTheCodesChecksThem) {
    Abrir();
    TPaginaVendas& p = Pagina();
    const QString opcao =
        QStringLiteral("\nOpção: Usar preço de à vista no pedido se a quantidade total for maior ou igual a...");
    struct {
        bool Marcada;
        const char* Quantidade;
        QString Erro;
    } const quantidades[] = {
        {true, "0", QStringLiteral("Valor inválido. Informe um valor positivo diferente de 0(zero) e tente novamente.") + opcao},
        {false, "-1", QStringLiteral("Valor inválido. Informe um valor positivo e tente novamente.") + opcao},
        {false, "0", QString()},
        {true, "3", QString()},
    };
    for (const auto& c : quantidades) {
        SCOPED_TRACE(c.Quantidade);
        p.chkDescontoPorPecas->SetChecked(c.Marcada);
        p.edtQtdePecasParaDesconto->SetText(QString::fromLatin1(c.Quantidade));
        EXPECT_EQ(ErroDe([&] { emit p.edtQtdePecasParaDesconto->Exit(); }), c.Erro);
    }

    // A supplier that does not exist empties both edits.
    p.edtCodFornecedorDAE_ST->SetText(QStringLiteral("99"));
    p.edtNomeFornecedorDAE_ST->SetText(QStringLiteral("ANTIGO"));
    EXPECT_EQ(ErroDe([&] { emit p.edtCodFornecedorDAE_ST->Exit(); }), "Fornecedor não cadastrado ou é inválido.");
    EXPECT_EQ(p.edtCodFornecedorDAE_ST->Text() + p.edtNomeFornecedorDAE_ST->Text(), "");
    p.edtCodFornecedorDAE_ST->SetText(QStringLiteral("3"));
    emit p.edtCodFornecedorDAE_ST->Exit();
    EXPECT_EQ(p.edtNomeFornecedorDAE_ST->Text(), "SEFAZ DAE");

    // An unknown seller is named so and stops silently; a known one shows the name.
    p.edtCodVendedorVendasOnLine->SetText(QStringLiteral("8"));
    EXPECT_EQ(ErroDe([&] { emit p.edtCodVendedorVendasOnLine->Exit(); }), "");
    EXPECT_EQ(p.edtNomeVendedorVendasOnLine->Text(), "Vendedor não cadastrado");
    p.edtCodVendedorVendasOnLine->SetText(QStringLiteral("7"));
    emit p.edtCodVendedorVendasOnLine->Exit();
    EXPECT_EQ(p.edtNomeVendedorVendasOnLine->Text(), "JOANA");
}

TEST_F(TPaginaVendasTest, DependentControlsFollowTheirBoxesAndTheWmsIntegration) {
    GravarColuna(QStringLiteral("lmudarprecounit"), QStringLiteral("F"));
    GravarColuna(QStringLiteral("tem_integracao_wms"), QStringLiteral("T"));
    GravarColuna(QStringLiteral("vendedor_online_id"), 99);
    Abrir();
    TPaginaVendas& p = Pagina();
    EXPECT_FALSE(p.chkConverterRedPrecoEmDescPed->isEnabled());
    p.chkPermitirMudarPrecoUnit->click();
    EXPECT_TRUE(p.chkConverterRedPrecoEmDescPed->isEnabled());
    EXPECT_TRUE(p.grpServidorWms->isVisibleTo(&p));
    FDialogo->tbsCustomizacao->chkTemIntegracaoWms->click();
    EXPECT_FALSE(p.grpServidorWms->isVisibleTo(&p));
    // A stored seller that was deleted.
    EXPECT_EQ(p.edtNomeVendedorVendasOnLine->Text(), "Vendedor não cadastrado");
    EXPECT_FALSE(p.grpOrvanti->isVisibleTo(&p));
    FotografarPagina(*FDialogo, p, QStringLiteral("vendas"));
}

// The start-up's registration gives the page the seller search, sellers only.
TEST_F(TPaginaVendasTest, TheRegisteredSellerSearchFillsTheOnLineSeller) {
    const auto semPesquisa = qScopeGuard([] { PesquisarVendedor = nullptr; });
    Executar(QStringLiteral("update vendedores set acodempresa = '1' where acodvendedor = 7"));
    Executar(QStringLiteral("insert into vendedores (acodvendedor, anome, atipo_vendedor, acodempresa) "
                            "values (8, 'JOSE CORRETOR', 'C', '1')"));
    Abrir();
    EXPECT_FALSE(Pagina().spdFindVendedorVendasOnLine->isEnabled());

    RegistrarPesquisasCadastro();
    Abrir();
    TPaginaVendas& p = Pagina();
    EXPECT_TRUE(p.spdFindVendedorVendasOnLine->isEnabled());
    PesquisaRoteirizada::TPastaCorrente pasta;
    QdTeste::TModalRoteirizado modal;
    QList<int> listados;
    PesquisaRoteirizada::Escolher(modal, TfrmDlgPesquisaVendedor::CampoPorNome, QStringLiteral("J"),
                                  QStringLiteral("ACODVENDEDOR"), 7, &listados);
    EXPECT_TRUE(p.Pesquisar(p.edtCodVendedorVendasOnLine));
    EXPECT_EQ(modal.Executados(), 1);
    EXPECT_EQ(listados, QList<int>{7});
    EXPECT_EQ(p.edtCodVendedorVendasOnLine->Text(), QStringLiteral("7"));
}
