// The twelve inbound entry screens on the demo database: each opens from its
// "Lancamentos" action and records a note of the demo supplier with one item;
// the simple entry records it without moving stock. The purchases go without
// an order, which the demo company allows here after its question (asked on
// every inbound note while the company allows it).
#include "../../qd_configuracoes_telas/tests/AcoesUsuario.h"
#include "../../qd_dfe/tests/NotaExemplo.h"
#include "../../qd_nfecore/tests/CertificadosTeste.h"
#include "EstacaoDemo.h"

#include <KitNFe.XmlWriter.h>
#include <NfeCoreXml.h>
#include <dmConfig.h>
#include <fmDlgPreLanNFeEnt.h>
#include <fmLanNFeEntCompra.h>
#include <uPreLanNFeEnt.h>
#include <ztButton.h>

#include <QdFotos.h>
#include <QdTelas.h>
#include <Variants.h>
#include <dm1_ger.h>
#include <dmMainFormController.h>
#include <dmUsuarios.h>
#include <fmCustomLanNotaFiscalEnt.h>
#include <uNFe_Util.h>

#include <QApplication>
#include <QRegularExpression>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace tst_uTelasRegistradasLancamentoEntradaNotas_impl {

const char* const ArquivoDemo = "/db/demo/nfe_fornecedor/nfe_dispafer_pedido_1871.xml";

// DISPAFER's NF-e 4568 to the demo company for order 1871: 12 cutting pliers
// (its code FX-610) at 19,90 under ST, two titles, authorised in the
// homologation environment. The model our NF-e writer renders.
void NotaDispafer(TNFe& N) {
    PreencherVendaSP(N, 61061061, 4568);
    N.ide.natOp = QStringLiteral("VENDA DE MERCADORIA SUJEITA A ST");
    N.ide.dhEmi = InstanteNota(2026, 12, 12, 9, 15);
    N.ide.dhSaiEnt = InstanteNota(2026, 12, 12, 9, 30);
    N.ide.verProc = QStringLiteral("DISPAFER 2.1");
    TEmit& e = N.Emit;
    e.CNPJCPF = QStringLiteral("45678901000175");
    e.xNome = QStringLiteral("DISTRIBUIDORA PAULISTA DE FERRAGENS LTDA");
    e.xFant = QStringLiteral("DISPAFER");
    e.enderEmit.xLgr = QStringLiteral("RUA DOS BANDEIRANTES");
    e.enderEmit.nro = QStringLiteral("820");
    e.enderEmit.xBairro = QStringLiteral("BOM RETIRO");
    e.enderEmit.CEP = 1124010;
    e.enderEmit.fone = QStringLiteral("1133214455");
    e.IE = QStringLiteral("114567899112");
    TDest& d = N.dest;
    d.CNPJCPF = QStringLiteral("11222333000181");
    d.xNome = QStringLiteral("COMERCIAL DE FERRAGENS SAO JOAO LTDA");
    d.enderDest.xLgr = QStringLiteral("RUA BARAO DE JAGUARA");
    d.enderDest.nro = QStringLiteral("1250");
    d.enderDest.xBairro = QStringLiteral("CENTRO");
    d.enderDest.cMun = 3509502;
    d.enderDest.xMun = QStringLiteral("CAMPINAS");
    d.enderDest.CEP = 13015001;
    d.IE = QStringLiteral("244123457116");
    d.email = QString();

    TDetCollectionItem& item = N.det.New();
    TProd& p = item.prod;
    p.nItem = 1;
    p.cProd = QStringLiteral("FX-610");
    p.cEAN = p.cEANTrib = QStringLiteral("7891151000109");
    p.xProd = QStringLiteral("ALICATE DE CORTE DIAGONAL 6\"");
    p.NCM = QStringLiteral("82032010");
    p.CFOP = QStringLiteral("5403");
    p.uCom = p.uTrib = QStringLiteral("UN");
    p.qCom = p.qTrib = 12;
    p.vUnCom = p.vUnTrib = 19.9;
    p.vProd = Currency(238.8);
    p.indTot = TindTot::c1;
    TImposto& i = item.imposto;
    i.ICMS.orig = TOrigemMercadoria::c0;
    i.ICMS.CST = TCSTIcms::c10;
    i.ICMS.modBC = TmodBC::c3;
    i.ICMS.vBC = Currency(238.8);
    i.ICMS.pICMS = 18;
    i.ICMS.vICMS = Currency(42.98);
    i.ICMS.modBCST = TmodBCST::c4;
    i.ICMS.pMVAST = 40;
    i.ICMS.vBCST = Currency(334.32);
    i.ICMS.pICMSST = 18;
    i.ICMS.vICMSST = Currency(17.2);
    i.PIS.CST = TCSTPIS::c01;
    i.PIS.vBC = Currency(238.8);
    i.PIS.pPIS = Currency(1.65);
    i.PIS.vPIS = Currency(3.94);
    i.COFINS.CST = TCSTCofins::c01;
    i.COFINS.vBC = Currency(238.8);
    i.COFINS.pCOFINS = Currency(7.6);
    i.COFINS.vCOFINS = Currency(18.15);

    TICMSTot& t = N.total.ICMSTot;
    t.vBC = Currency(238.8);
    t.vICMS = Currency(42.98);
    t.vBCST = Currency(334.32);
    t.vST = Currency(17.2);
    t.vProd = Currency(238.8);
    t.vPIS = Currency(3.94);
    t.vCOFINS = Currency(18.15);
    t.vNF = Currency(256);
    N.transp.modFrete = TmodFrete::c1;
    TVolCollectionItem& vol = N.transp.vol.New();
    vol.qVol = 1;
    vol.esp = QStringLiteral("CAIXA");
    vol.pesoL = Currency(3.6);
    vol.pesoB = 4;
    N.cobr.fat.nFat = QStringLiteral("4568");
    N.cobr.fat.vOrig = N.cobr.fat.vLiq = Currency(256);
    for (int k = 1; k <= 2; ++k) {
        TDupCollectionItem& dup = N.cobr.dup.New();
        dup.nDup = QStringLiteral("%1").arg(k, 3, 10, QLatin1Char('0'));
        dup.dVenc = InstanteNota(2027, k, 11);
        dup.vDup = Currency(128);
    }
    TpagCollectionItem& pag = N.pag.New();
    pag.indPag = TdfeIndicadorPagamento::c1;
    pag.tPag = TtPag::c15;
    pag.vPag = Currency(256);
    N.infAdic.infCpl = QStringLiteral("PEDIDO DE COMPRA 1871");
    N.procNFe.tpAmb = taHomologacao;
    N.procNFe.verAplic = QStringLiteral("SP_NFE_PL009_V4");
    N.procNFe.dhRecbto = InstanteNota(2026, 12, 12, 9, 16, 2);
    N.procNFe.nProt = QStringLiteral("135260000018710");
    N.procNFe.digVal = QStringLiteral("AAAAAAAAAAAAAAAAAAAAAAAAAAA=");
    N.procNFe.cStat = 100;
    N.procNFe.xMotivo = QStringLiteral("Autorizado o uso da NF-e");
    N.procNFe.versao = QStringLiteral("4.00");
}

// The note as our writer renders it, unsigned (the access key composed by
// the writer also goes into the protocol).
QString XmlDispafer() {
    TNFe nota;
    TNFeXmlWriter writer(nota);
    NotaDispafer(nota);
    writer.TimeZoneConf = {tzManual, QStringLiteral("-03:00")};
    writer.Opcoes().ModoTagAssinatura = 1;
    writer.GerarDocumentoXml();
    nota.procNFe.chNFe = nota.infNFe.Id.mid(3);
    writer.GerarDocumentoXml();
    TArquivoXml xml;
    xml.Carregar(QString::fromUtf8(writer.Documento().Xml()));
    return xml.ObterXml();
}

// The signed file without its signature, written out as the unsigned one is.
QString SemAssinatura(const QString& Assinado) {
    static const QRegularExpression assinatura(QStringLiteral("<Signature[ >].*</Signature>"),
                                               QRegularExpression::DotMatchesEverythingOption);
    TArquivoXml xml;
    xml.Carregar(QString(Assinado).remove(assinatura));
    return xml.ObterXml();
}

// With QD_UPDATE_GOLDEN=1 the demo file is written again: the writer's
// note signed with the test CA's person certificate (no company's CNPJ to
// differ from the supplier's), as the demo's other supplier notes are.
void RegravarArquivoDemo(const QString& Caminho) {
    ASSERT_TRUE(CertificadosTeste::Arquivos().Ok) << CertificadosTeste::Arquivos().Saida.toStdString();
    DefinirPastasCertificados({CertificadosTeste::Arquivos().Outros(), CertificadosTeste::Arquivos().Maquina()});
    DefinirPedidoSenhaCertificado([](const QString&, QString& Resposta) {
        Resposta = CertificadosTeste::Senha;
        return true;
    });
    TArquivoXml xml;
    xml.Carregar(XmlDispafer());
    xml.Assinar(QStringLiteral("infNFe"), CertificadosTeste::SerialPessoa, 1);
    QdTeste::GravarArquivo(Caminho, xml.ObterXml().toUtf8());
    EsquecerSenhaCertificado();
    DefinirPedidoSenhaCertificado({});
    DefinirPastasCertificados(PastasCertificadosPadrao());
}

class TTelasLancamentoEntradaNotasTest : public TEstacaoDemo {
protected:
    TTelasLancamentoEntradaNotasTest() {
        Executar(QStringLiteral("update tabparam set perm_lan_nf_sem_ped_comp = 'T'"));
        FDm = std::make_unique<Tdm1>();
        UsuarioLogado->FindByKey(0);
        MainFormController->LerNovidade = [](const QString&) { return false; };
        MainFormController->AplicarPermissoes(*UsuarioLogado);
    }
    ~TTelasLancamentoEntradaNotasTest() override {
        Fechar();
        FDm.reset();
    }
    static TfrmCustomLanNotaFiscalEnt* Aberta() {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* t = dynamic_cast<TfrmCustomLanNotaFiscalEnt*>(w)) return t;
        return nullptr;
    }
    static void Fechar() {
        // A form may take other top-level windows with it: each is deleted only if still alive.
        QList<QPointer<QWidget>> telas;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (dynamic_cast<TfrmCustomLanNotaFiscalEnt*>(w)) telas << w;
        for (const QPointer<QWidget>& w : telas) delete w.data();
    }
    QString Linha(const QString& Sql, const fb::ParamValues& Params = {}) {
        QStringList campos;
        for (const fb::Row& linha : Consultar(Sql, Params))
            for (const QVariant& v : linha) campos << VarToStr(v).trimmed();
        return campos.join(u':');
    }
    double EstoqueTotal() {
        return Linha(QStringLiteral("select sum(nestoqatual) from produtos_estoque where acodproduto = '100007'"))
            .replace(u',', u'.')
            .toDouble();
    }

    std::unique_ptr<Tdm1> FDm;
    QdTeste::TCaixasRoteirizadas Caixas;
};

// What the user types on each screen: the type, its CFOP, the number and
// series in the screen's format, the access key of an NF-e; then one item of
// 2 adjustable wrenches at 32,50.
TEST_F(TTelasLancamentoEntradaNotasTest, EveryInboundScreenOpensFromItsActionAndSaves) {
    const struct {
        const char* Acao;
        int Fornecedor;  // a transfer comes from the company's own CNPJ (supplier 3)
        int Perguntas;   // questions answered Yes on the save
        int Tipo;
        const char* CFOP;
        int Numero;
        const char* Serie;
        bool Chave;
        const char* Gravado;   // modelo:especie:setor of the note
        double Estoque;        // wrenches added to stock (resale goods: fiscal and physical sectors)
    } casos[] = {
        {"actAbrirLanNFeEntCompra", 1, 1, 2, "1102", 19201, "001", true, "55:N:1", 4},
        {"actAbrirLanNF1EntCompra", 1, 1, 2, "1102", 19202, "1", false, "01:N:1", 4},
        {"actAbrirLanNFAEntCompra", 1, 1, 2, "1102", 19203, "001", false, "1B:N:1", 4},
        {"actAbrirLanNFeEntCompraOutrasMercadorias", 1, 1, 2, "1102", 19204, "001", false, "00:R:1001", 2},
        {"actAbrirLanNF1EntCompraOutrasMercadorias", 1, 1, 2, "1102", 0, "1", false, "00:R:1001", 2},
        {"actAbrirLanNF1EntOutras", 1, 1, 17901, "1949", 19206, "1", false, "01:N:1", 4},
        {"actAbrirLanNFeEntOutras", 1, 1, 17901, "1949", 19207, "001", true, "55:N:1", 4},
        {"actAbrirLanNFAEntOutras", 1, 1, 17901, "1949", 19208, "001", false, "1B:N:1", 4},
        // A transfer comes from the company's own supplier row (the same CNPJ base).
        {"actAbrirLanNFeEntTransf", 3660, 1, 17900, "1152", 19209, "001", true, "55:N:1", 4},
        {"actAbrirLanNF1EntTransf", 3660, 1, 17900, "1152", 19210, "1", false, "01:N:1", 4},
        {"actAbrirLanNFeEntDev", 1, 1, 3, "1202", 19211, "001", true, "55:N:1", 4},
        {"actAbrirLanNFeEntSimplesLancamento", 1, 1, 19200, "1949", 19212, "001", true, "55:N:1", 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Acao);
        Caixas.Limpar();
        ASSERT_TRUE(MainFormController->Acao(QLatin1String(c.Acao))->Execute());
        TfrmCustomLanNotaFiscalEnt* tela = Aberta();
        ASSERT_NE(tela, nullptr);
        TDataSet& d = tela->Dados();
        d.FieldByName(QStringLiteral("ACODFORNECEDOR")).SetAsInteger(c.Fornecedor);
        d.FieldByName(QStringLiteral("TIPO_NOTA_ID")).SetAsInteger(c.Tipo);
        d.FieldByName(QStringLiteral("CFOP")).SetAsString(QLatin1String(c.CFOP));
        d.FieldByName(QStringLiteral("AOBSERVACAO")).SetAsString(QLatin1String(c.Acao));
        const TDateTime emissao(EncodeDate(2026, 12, 10));
        d.FieldByName(QStringLiteral("DVENDA")).SetAsDateTime(emissao);
        d.FieldByName(QStringLiteral("DENTSAID")).SetAsDateTime(TDateTime(EncodeDate(2026, 12, 11)));
        const QString serie = QLatin1String(c.Serie);
        if (c.Numero > 0)
            tela->edtNumNota->setText(
                QString::number(c.Numero).rightJustified(serie.size() == 1 ? 6 : 9, u'0'));
        tela->edtSerie->setText(serie);
        if (c.Chave)
            d.FieldByName(QStringLiteral("CHAVE_ACESSO"))
                .SetAsString(MontarChaveAcesso(
                    35, c.Fornecedor == 3 ? QStringLiteral("11222333000181") : QStringLiteral("45678901000175"), 55,
                    emissao, 1, c.Numero, 1, 13572468));
        TDataSet& i = tela->Itens();
        i.Append();
        auto s = [&i](const char* Campo, const QVariant& V) { i.FieldByName(QLatin1String(Campo)).SetValue(V); };
        s("acodproduto", QStringLiteral("100007"));
        s("aunidade", QStringLiteral("UN"));
        s("cfop", QLatin1String(c.CFOP));
        s("cst_a_nf", QStringLiteral("0"));
        s("cst_b_nf", QStringLiteral("60"));
        // Only a purchase takes PIS/COFINS credit; other inbound notes go as 98.
        const bool compra = c.Tipo == 2;
        s("cst_pis", compra ? QStringLiteral("50") : QStringLiteral("98"));
        s("cst_cofins", compra ? QStringLiteral("50") : QStringLiteral("98"));
        if (compra) {
            s("perc_pis", 1.65);
            s("perc_cofins", 7.6);
        }
        s("nqtde", 2.0);
        s("npreco", QVariant::fromValue(Currency(32.5)));
        i.Post();
        FotografarWidget(*tela, tela->objectName());
        for (int k = 0; k < c.Perguntas; ++k) Caixas.Responder(IDYES);
        const double antes = EstoqueTotal();
        tela->GravarLancamento();
        EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Operação executada com sucesso"));
        const fb::ParamValues nota{{QStringLiteral("obs"), QLatin1String(c.Acao)}};
        EXPECT_EQ(Linha(QStringLiteral("select n.modelo, n.especie, n.setor_id from notas n where n.aobservacao = :obs"),
                        nota),
                  QLatin1String(c.Gravado));
        EXPECT_EQ(Linha(QStringLiteral("select h.observacoes from notas_hist h join notas n on n.id = h.nota_id where "
                                       "n.aobservacao = :obs"),
                        nota),
                  tela->GetTextoHistorico());
        EXPECT_DOUBLE_EQ(EstoqueTotal() - antes, c.Estoque);
        Fechar();
    }
}

// The demo's supplier NF-e is the one our writer renders, signed: the
// pre-entry's file check (schema of the authorised note and the signature)
// takes it, and its note follows nfe_v4.00.xsd.
TEST(NotaFornecedorDemo, TheDemoSupplierNFeIsOurWritersFollowsTheSchemaAndIsSigned) {
    const QString caminho = qEnvironmentVariable("QD_SOURCE_DIR") + QLatin1String(ArquivoDemo);
    if (qEnvironmentVariableIsSet("QD_UPDATE_GOLDEN")) RegravarArquivoDemo(caminho);
    const QByteArray arquivo = QdTeste::LerArquivo(caminho);
    ASSERT_FALSE(arquivo.isEmpty());
    EXPECT_EQ(SemAssinatura(QString::fromUtf8(arquivo)), XmlDispafer());
    EXPECT_NO_THROW(TPreLanNFeEnt::VerificarArquivoNFe(arquivo, QdTeste::PastaEsquemas()));
    const QString texto = QString::fromUtf8(arquivo);
    const qsizetype inicio = texto.indexOf(QStringLiteral("<NFe ")), fim = texto.indexOf(QStringLiteral("</NFe>"));
    ASSERT_TRUE(inicio > 0 && fim > inicio);
    TArquivoXml nfe;
    nfe.Carregar(texto.mid(inicio, fim + 6 - inicio));
    nfe.DefinirPastaSchemas(QdTeste::PastaEsquemas());
    QString erro;
    EXPECT_TRUE(nfe.Validar(erro)) << erro.toStdString();
}

// "Importar XML" on the purchase NF-e screen takes the demo file through the
// pre-entry with order 1871: the note comes onto the screen with the
// supplier, the pliers, their ST and the two titles; the user gives the
// operation and the PIS/COFINS credit, and the save closes the order.
TEST_F(TTelasLancamentoEntradaNotasTest, TheDemoSupplierNFeIsImportedAndRecorded) {
    GetLocalConfig().SetPastaSchemasNFe(QdTeste::PastaEsquemas());
    ASSERT_TRUE(MainFormController->Acao(QStringLiteral("actAbrirLanNFeEntCompra"))->Execute());
    auto* tela = dynamic_cast<TfrmLanNFeEntCompra*>(Aberta());
    ASSERT_NE(tela, nullptr);
    AcoesUsuario::TArquivosRoteirizados arquivos;
    arquivos.Escolhido = qEnvironmentVariable("QD_SOURCE_DIR") + QLatin1String(ArquivoDemo);
    QdTeste::TModalRoteirizado modal;
    modal.Esperar([](TForm& Form) {
        auto& d = dynamic_cast<TfrmDlgPreLanNFeEnt&>(Form);
        d.spdFindArquivoXML->click();
        EXPECT_EQ(d.cdsItens.FieldByName(QStringLiteral("ACODPRODUTO")).AsString(), QStringLiteral("100010"));
        d.SetNumPedCompra(1871);
        FotografarWidget(d, QStringLiteral("fmLanNFeEntCompra_preentrada_1871"));
        d.findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
        return int(d.ModalResult());
    });
    tela->btnImportarXMLClick();
    ASSERT_EQ(modal.Executados(), 1);

    TDataSet& d = tela->Dados();
    EXPECT_EQ(d.FieldByName(QStringLiteral("ACODFORNECEDOR")).AsString() + u'|' +
                  d.FieldByName(QStringLiteral("PEDIDO_ID")).AsString() + u'|' + tela->edtNumNota->text(),
              QStringLiteral("1|18701|000004568"));
    TDataSet& i = tela->Itens();
    ASSERT_EQ(i.RecordCount(), 1);
    EXPECT_EQ(i.FieldByName(QStringLiteral("acodproduto")).AsString() + u'|' + i.FieldByName(QStringLiteral("cst")).AsString() +
                  u'|' + i.FieldByName(QStringLiteral("vr_icms_st")).AsString(),
              QStringLiteral("100010|010|17,2"));
    EXPECT_EQ(tela->Titulos().RecordCount(), 2);

    // The operation typed on the header goes to the item too.
    Caixas.Responder(IDYES);
    d.Edit();
    d.FieldByName(QStringLiteral("CFOP")).SetAsString(QStringLiteral("1102"));
    EXPECT_EQ(i.FieldByName(QStringLiteral("cfop")).AsString(), QStringLiteral("1102"));
    i.Edit();
    i.FieldByName(QStringLiteral("cst_pis")).SetAsString(QStringLiteral("50"));
    i.FieldByName(QStringLiteral("cst_cofins")).SetAsString(QStringLiteral("50"));
    i.FieldByName(QStringLiteral("perc_pis")).SetAsFloat(1.65);
    i.FieldByName(QStringLiteral("perc_cofins")).SetAsFloat(7.6);
    i.Post();
    tela->PageControl1->setCurrentWidget(tela->tsItens);
    FotografarWidget(*tela, QStringLiteral("fmLanNFeEntCompra_xml_1871"));
    // The file's total carries the ST, as the note's does: nothing is asked.
    tela->GravarLancamento();
    EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Operação executada com sucesso"));
    for (const QdTeste::TCaixa& c : Caixas.Caixas())
        EXPECT_FALSE(c.Texto.contains(QString::fromUtf8("sofreu alteração"))) << c.Texto.toStdString();
    EXPECT_EQ(Linha(QStringLiteral("select status from pedidos where id = 18701")), QStringLiteral("B"));
    EXPECT_EQ(Linha(QStringLiteral("select count(*) from contaspagar where fornecedor_id = 1 and documento = '4568'")),
              QStringLiteral("2"));
}

}  // namespace tst_uTelasRegistradasLancamentoEntradaNotas_impl
