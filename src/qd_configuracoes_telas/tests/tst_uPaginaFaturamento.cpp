#include "AcoesUsuario.h"
#include "FotoPagina.h"
#include "PaginasDialogo.h"

#include <QdTelas.h>
#include <uAppCore.h>
#include <uEnderecosNFCe.h>
#include <uPaginaFaturamento.h>

#include <QApplication>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QSignalBlocker>

#include <functional>
#include <utility>

namespace tst_uPaginaFaturamento_impl {

class TPaginaFaturamentoTest : public TPaginasDialogoTest {
protected:
    TPaginaFaturamentoTest() {
        for (const char* tipo : {"10, '03', 'DEVOLUCAO DE VENDA'", "11, '03', 'DEVOLUCAO CONSUMIDOR'",
                                 "20, '08', 'OUTRAS SAIDAS'", "30, '01', 'VENDA'"})
            Executar(QStringLiteral("insert into tipos_nota (id, atipo, adescricao) values (%1)").arg(tipo));
        Executar(QStringLiteral("insert into tabela_ibptax (id, dt_vigencia_ini, versao) values (1, '2024-01-01', '24.1.A')"));
        Executar(QStringLiteral("insert into tabela_ibptax (id, dt_vigencia_ini, versao) values (2, '2024-07-01', '24.2.B')"));
    }
    TPaginaFaturamento& Pagina() { return *FDialogo->tbsFaturamento; }
    static int IndiceUF(const char* Sigla) { return TUFs::IndiceDaSigla(QString::fromLatin1(Sigla)); }

    QdTeste::TCaixasRoteirizadas Caixas;
};

}  // namespace tst_uPaginaFaturamento_impl

using namespace tst_uPaginaFaturamento_impl;

TEST_F(TPaginaFaturamentoTest, CompanySettingsGoFromTheRowToTheControlsAndBack) {
    GravarColuna(QStringLiteral("permite_emissao_romaneio"), QStringLiteral("T"));
    const QString rj = QString::number(IndiceUF("RJ")), mg = QString::number(IndiceUF("MG"));
    const QByteArray ufRj = rj.toLatin1(), ufMg = mg.toLatin1();
    const TCasoColuna casos[] = {
        {"layout_nfe", "cboVersaoLayout", "5", "0", "0", "5"},
        {"ambiente", "cboAmbiente", "2", "1", "0", "1"},
        {"uf", "cboUFSefaz", "RJ", ufRj.constData(), ufMg.constData(), "MG"},
        {"forma_danfe", "cboDANFE", "1", "0", "1", "2"},
        {"serie_nfe", "edtSerieDefaultNFe", "7", "007", "12", "12"},
        {"num_serie_conting", "edtSerieConting", "900", "900", "901", "901"},
        {"intervaloentreconsultasws", "edtIntervaloEntreConsultas", "1500", "1500", "3000", "3000"},
        {"nummaxtentativasws", "edtNumTentativas", "5", "5", "8", "8"},
        {"enviar_xml_nfe_por_email", "chkEnviarXMLNFePorEmail", "T", "T", "F", "F"},
        {"nfce_ambiente", "cboAmbienteNFCe", "2", "1", "1", "2"},
        {"nfce_id_token", "edtNFCeIdToken", "1", "1", "2", "2"},
        {"nfce_csc", "edtNFCeCSC", "CSC-SECRETO", "CSC-SECRETO", "OUTRO-CSC", "OUTRO-CSC"},
        {"nfce_serie", "edtSerieDefaultNFCe", "3", "003", "4", "4"},
        {"codigo_ativacao_mfe", "edtCodAtivacaoMFe", "123456", "123456", "654321", "654321"},
        {"chave_acesso_validador", "edtChaveAcessoValidador", "ABC", "ABC", "DEF", "DEF"},
        {"versao_layout_mfe_cfe", "cboVersaoLayoutMFe", "0.08", "1", "2", "0.09"},
        {"incluir_servicos_emi_nf", "chkIncluiServicosEmiNF", "F", "F", "T", "T"},
        {"substituidotributario", "chkSubstituidoTributario", "T", "T", "F", "F"},
        {"tipo_frete_padrao", "cboFrete", "1", "1", "3", "9"},
        {"exigir_fci", "chkExigirFCI", "F", "F", "T", "T"},
        {"colocar_refer_inf_ad_prod", "chkColocarRefInfAdProd", "T", "T", "F", "F"},
        {"tn_outras", "cboTipoNotaPadraoEmissaoCFeComplCX", "20", "1", "0", "7"},
        {"emitir_nfe_dev_venda_auto", "chkEmitirNFeDevAuto", "F", "F", "T", "T"},
        {"tn_dev_venda", "cboTipoNotaPadraoEmissaoNFeDevolucao", "11", "2", "1", "10"},
        {"alinhacomv3", "edtObsNota3", "LINHA TRES", "LINHA TRES", "OUTRA", "OUTRA"},
        {"aliq_cred_sn", "edtAliqCredICMSSN", "1.25", "1,25", "2,5", "2.5"},
        {"tabela_ibpt_id", "dlcbTabelaIBPT", "2", "1", "0", "1"},
    };
    VerificarIdaEVolta(casos);
    EXPECT_EQ(Caixas.Caixas(), QList<QdTeste::TCaixa>{});
}

// Values the lists cannot show, and the memos.
TEST_F(TPaginaFaturamentoTest, UnlistedValuesAndMemosAreStoredAsTheEdgeRulesSay) {
    const TCasoColuna casos[] = {
        {"tipo_frete_padrao", "cboFrete", "5", "3", "3", "9"},
        {"versao_layout_mfe_cfe", "cboVersaoLayoutMFe", "0.06", "-1", "-1", ""},
        {"tn_dev_venda", "cboTipoNotaPadraoEmissaoNFeDevolucao", "99", "-1", "-1", "3"},
        // The edit shows the stored limit; the column has no setter.
        {"lim_isencao_sn", "edtLimiteIsencaoSN", "81000", "R$ 81.000,00", "1", "81000"},
    };
    VerificarIdaEVolta(casos);
    Abrir();
    Pagina().memObsDefaultParaNFSai->setPlainText(QStringLiteral("linha 1\nlinha 2"));
    Pagina().memCodigoAssinaturaAC->setPlainText(QStringLiteral("ASSINATURA"));
    FDialogo->GravarConfiguracoes();
    EXPECT_EQ(LerColuna(QStringLiteral("obs_default_nf_saida")), "linha 1\nlinha 2");
    EXPECT_EQ(LerColuna(QStringLiteral("assinatura_ac")), "ASSINATURA");
}

TEST_F(TPaginaFaturamentoTest, StationKeysAreWrittenOnlyAfterTheCompanyRowIsStored) {
    Abrir();
    Pagina().edtNumSerieCert->SetText(QStringLiteral("0A1B2C"));
    Pagina().edtNumCopiasDANFE->SetAsInteger(3);
    Pagina().edtNumCopiasDAMDFE->SetAsInteger(2);
    Pagina().cboTipoAtlzPrecoNFEnt->setCurrentIndex(1);
    Pagina().edtPastaSchemas->SetText(QStringLiteral("/opt/schemas"));
    Pagina().edtPastaXMLCFe->SetText(QDir::tempPath());
    // A refusal while the row is written leaves the station file alone.
    Pagina().cboUFSefaz->setCurrentIndex(-1);
    const QByteArray antes = DumpEstacao();
    Caixas.Responder(IDNO);
    EXPECT_THROW(FDialogo->GravarConfiguracoes(), EAbort);
    EXPECT_EQ(DumpEstacao(), antes);

    Caixas.Responder(IDYES);
    FDialogo->GravarConfiguracoes();
    EXPECT_EQ(AcoesUsuario::Secao(ArquivoConfig, QStringLiteral("NFe")),
              "num_serie_cert=0A1B2C;pasta_schemas=/opt/schemas");
    const TLocalConfig& local = GetLocalConfig();
    EXPECT_EQ(local.GetQtdeCopiasDANFE(), 3);
    EXPECT_EQ(local.GetQtdeCopiasDAMDFE(), 2);
    EXPECT_EQ(local.GetTipoAtlzPrecoDefault(), "D");
    EXPECT_EQ(local.GetPastaXmlWsCFe(), QDir::tempPath());
    // "Sim" with no state chosen keeps the state stored before.
    EXPECT_EQ(LerColuna(QStringLiteral("uf")), "SP");
}

// Each check of the page shows its message on this page, whatever page was in front.
TEST_F(TPaginaFaturamentoTest, EachCheckBringsItsMessageAndThePage) {
    const QString inexistente = QDir::temp().filePath(QStringLiteral("quindora-pasta-que-nao-existe"));
    struct {
        const char* Caso;
        std::function<void(TPaginaFaturamento&)> Preparar;
        const char* Texto;
        const char* Titulo;  // empty: an error, not a question
    } const casos[] = {
        {"NF-e XML folder", [&](TPaginaFaturamento& p) { p.edtPastaXMLWSNFe->SetText(inexistente); },
         "A pasta de armazenamento dos XMLs de comunicação da NF-e com a SEFAZ informada não existe neste computador. "
         "Deseja continuar mesmo assim?",
         "Armazenanento de XML da NF-e"},
        {"NFC-e XML folder", [&](TPaginaFaturamento& p) { p.edtPastaXMLWSNFCe->SetText(inexistente); },
         "A pasta de armazenamento dos XMLs de comunicação da NFC-e com a SEFAZ informada não existe neste "
         "computador. Deseja continuar mesmo assim?",
         "Armazenanento de XML da NFC-e"},
        {"MF-e folder", [&](TPaginaFaturamento& p) { p.edtPastaXMLCFe->SetText(inexistente); },
         "A pasta de armazenamento dos XMLs de comunicação do MF-e com o integrador é inválida. Verifique e tente "
         "novamente",
         ""},
        {"no NF-e state", [](TPaginaFaturamento& p) { p.cboUFSefaz->setCurrentIndex(-1); },
         "A UF da Sefaz para NF-e é inválida. Verifique e tente novamente. Deseja continuar mesmo assim?",
         "Validar configurações"},
        {"production address", [](TPaginaFaturamento& p) { p.edtWebserviceConsultaNFCeProd->SetText("nfce"); },
         "A URL(Ambiente de produção) nas configurações da NFC-e informada é inválida. Deseja continuar mesmo assim?",
         "Validar configurações"},
        {"homologation address", [](TPaginaFaturamento& p) { p.edtWebserviceConsultaNFCeHom->SetText(""); },
         "A URL(Ambiente de homologação) nas configurações da NFC-e informada é inválida. Deseja continuar mesmo "
         "assim?",
         "Validar configurações"},
        {"no NFC-e state",
         [](TPaginaFaturamento& p) {
             const QSignalBlocker enderecosMantidos(p.cboUFSefazNFCe);
             p.cboUFSefazNFCe->setCurrentIndex(-1);
         },
         "A UF da Sefaz para NFC-e é inválida. Verifique e tente novamente. Deseja continuar mesmo assim?",
         "Validar configurações"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Abrir();
        const QStringList linha = DumpTabParam();
        c.Preparar(Pagina());
        FDialogo->pgcConfiguracoes->setCurrentWidget(FDialogo->tbsGeral);
        Caixas.Limpar();
        if (*c.Titulo) {
            Caixas.Responder(IDNO);
            EXPECT_THROW(FDialogo->GravarConfiguracoes(), EAbort);
            EXPECT_EQ(Caixas.Ultima(), (QdTeste::TCaixa{QString::fromUtf8(c.Texto), QString::fromUtf8(c.Titulo),
                                                       MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2}));
        } else {
            try {
                FDialogo->GravarConfiguracoes();
                ADD_FAILURE() << "no error";
            } catch (const uAppCore::EValidationError& e) {
                EXPECT_EQ(e.Message(), QString::fromUtf8(c.Texto));
            }
        }
        EXPECT_EQ(FDialogo->pgcConfiguracoes->currentWidget(), &Pagina());
        EXPECT_EQ(DumpTabParam(), linha);
    }
}

// Changing the NFC-e state or environment puts that state's published
// addresses in the three edits, replacing what was typed.
TEST_F(TPaginaFaturamentoTest, NfceStateOrEnvironmentChangeFillsTheThreeAddresses) {
    struct {
        const char* UF;
        bool SoAmbiente;
        const char* Producao;
        const char* Homologacao;
        const char* Chave;
    } const casos[] = {
        {"SC", false, "", "", ""},
        {"SP", false, "https://www.nfce.fazenda.sp.gov.br/NFCeConsultaPublica/Paginas/ConsultaQRCode.aspx",
         "https://www.homologacao.nfce.fazenda.sp.gov.br/NFCeConsultaPublica/Paginas/ConsultaQRCode.aspx", ""},
        {"ES", false, "", "http://homologacao.sefaz.es.gov.br/ConsultaNFCe/qrcode.aspx",
         "www.sefaz.es.gov.br/nfce/consulta"},
        {"MG", false, "https://portalsped.fazenda.mg.gov.br/portalnfce/sistema/qrcode.xhtml", "",
         "https://portalsped.fazenda.mg.gov.br/portalnfce/"},
        {"RS", true, "https://www.sefaz.rs.gov.br/NFCE/NFCE-COM.aspx", "https://www.sefaz.rs.gov.br/NFCE/NFCE-COM.aspx",
         "www.sefaz.rs.gov.br/nfce/consulta"},
    };
    Abrir();
    TPaginaFaturamento& p = Pagina();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.UF);
        if (c.SoAmbiente) {
            {
                const QSignalBlocker sem(p.cboUFSefazNFCe);
                p.cboUFSefazNFCe->setCurrentIndex(IndiceUF(c.UF));
            }
            for (TztEdit* e : {p.edtWebserviceConsultaNFCeProd, p.edtWebserviceConsultaNFCeHom,
                               p.edtWebserviceConsultaNFCeQRCodeChave})
                e->SetText(QStringLiteral("digitado pelo usuário"));
            AcoesUsuario::Escolher(p.cboAmbienteNFCe, p.cboAmbienteNFCe->currentIndex() == 0 ? 1 : 0);
        } else {
            AcoesUsuario::Escolher(p.cboUFSefazNFCe, QString::fromLatin1(c.UF));
        }
        EXPECT_EQ(p.edtWebserviceConsultaNFCeProd->Text(), QString::fromLatin1(c.Producao));
        EXPECT_EQ(p.edtWebserviceConsultaNFCeHom->Text(), QString::fromLatin1(c.Homologacao));
        EXPECT_EQ(p.edtWebserviceConsultaNFCeQRCodeChave->Text(), QString::fromLatin1(c.Chave));
    }
}

// The values that could be checked against the states' own publications
// (read 2026-12-14): SP's portal (homologation QR-code base), PR's SEFA (the
// QR-code base of both environments), ES's SEFAZ (the key address, urlChave),
// MG's SEF (the production QR-code base and key address it moved to).
TEST(EnderecosNFCe, CheckedValuesAreThoseTheStatesPublish) {
    struct {
        const char* UF;
        QString TEnderecosNFCe::*Campo;
        const char* Publicado;
    } const casos[] = {
        {"SP", &TEnderecosNFCe::QrCodeHomologacao,
         "https://www.homologacao.nfce.fazenda.sp.gov.br/NFCeConsultaPublica/Paginas/ConsultaQRCode.aspx"},
        {"PR", &TEnderecosNFCe::QrCodeProducao, "http://www.fazenda.pr.gov.br/nfce/qrcode"},
        {"PR", &TEnderecosNFCe::QrCodeHomologacao, "http://www.fazenda.pr.gov.br/nfce/qrcode"},
        {"ES", &TEnderecosNFCe::ConsultaChave, "www.sefaz.es.gov.br/nfce/consulta"},
        {"MG", &TEnderecosNFCe::QrCodeProducao, "https://portalsped.fazenda.mg.gov.br/portalnfce/sistema/qrcode.xhtml"},
        {"MG", &TEnderecosNFCe::ConsultaChave, "https://portalsped.fazenda.mg.gov.br/portalnfce/"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.UF);
        EXPECT_EQ(EnderecosNFCe(QString::fromLatin1(c.UF)).*c.Campo, QString::fromLatin1(c.Publicado));
    }
}

TEST_F(TPaginaFaturamentoTest, OpeningWithABlankStoredAddressFillsThemFromTheState) {
    struct {
        const char* Producao;
        const char* Chave;
        const char* ChaveMostrada;
    } const casos[] = {
        {"", "digitada", "www.sefaz.rs.gov.br/nfce/consulta"},  // blank: all three from the table
        {"https://guardada.exemplo/qrcode", "digitada", "digitada"},  // both present: shown as stored
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Producao);
        Executar(QStringLiteral("update tabparam set nfce_uf_sefaz = 'RS', nfce_ws_cons_prod = :p, "
                                "nfce_ws_cons_qrcode_chave = :c"),
                 {{QStringLiteral("p"), QString::fromLatin1(c.Producao)},
                  {QStringLiteral("c"), QString::fromLatin1(c.Chave)}});
        Config->RecarregarParametros();
        Abrir();
        EXPECT_EQ(Pagina().edtWebserviceConsultaNFCeQRCodeChave->Text(), QString::fromLatin1(c.ChaveMostrada));
    }
}

TEST_F(TPaginaFaturamentoTest, EnvironmentListsFollowTheRightOrUserZero) {
    NovoUsuario(0, QStringLiteral("ADMIN"));
    NovoUsuario(5, QStringLiteral("CAIXA"));
    NovoUsuario(6, QStringLiteral("FISCAL"));
    Executar(QStringLiteral("insert into tabperm (acodusuario, acodprograma, lacessar) values (6, 'ALT_AMB_NFE', 'T')"));
    struct {
        int Usuario;
        bool Habilitadas;
    } const casos[] = {{5, false}, {6, true}, {0, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Usuario);
        Logar(c.Usuario);
        Abrir();
        for (QWidget* w : {static_cast<QWidget*>(Pagina().cboAmbiente), static_cast<QWidget*>(Pagina().cboUFSefaz),
                           static_cast<QWidget*>(Pagina().cboAmbienteNFCe),
                           static_cast<QWidget*>(Pagina().cboUFSefazNFCe)})
            EXPECT_EQ(w->isEnabled(), c.Habilitadas) << w->objectName().toStdString();
    }
}

TEST_F(TPaginaFaturamentoTest, SecretsAreMaskedAndTheEyeShowsThemOnlyWhilePressed) {
    Abrir();
    TPaginaFaturamento& p = Pagina();
    for (auto [edit, olho] : {std::pair{p.edtNFCeCSC, p.spdVerCSC}, std::pair{p.edtCodAtivacaoMFe, p.spdVerCodAtivacao}}) {
        SCOPED_TRACE(edit->objectName().toStdString());
        EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
        emit olho->pressed();
        EXPECT_EQ(edit->echoMode(), QLineEdit::Normal);
        emit olho->released();
        EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
    }
    EXPECT_FALSE(p.grpMDFe->isVisibleTo(&p));
    FotografarPagina(*FDialogo, p, QStringLiteral("faturamento"));
}
