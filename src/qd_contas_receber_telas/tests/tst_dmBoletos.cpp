#include "BancoReceber.h"

#include <KitBoleto.h>
#include <KitBoletoFCQR.h>
#include <KitMail.h>
#include <LeitorZbar.h>
#include <MessageHook.h>
#include <QdServidorSmtp.h>
#include <QdTesting.h>
#include <Servicos.h>
#include <dmBoletos.h>
#include <dmConfig.h>
#include <dmConfigImpressoras.h>
#include <dmEmpresas.h>
#include <uRemessaCobranca.h>
#include <fmConRecebimentos.h>
#include <fmDlgParamEmitirBoleto.h>
#include <CustomEdit.h>
#include <uTypes.h>

#include <QCheckBox>
#include <QDir>
#include <QRadioButton>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace tst_dmBoletos_impl {

// The station's one installed printer, where the boletos go.
class TImpressoraBoletos : public IPrintDialogs {
public:
    TImpressoraBoletos() { FAnterior = TServicos::SetImpressao(this); }
    ~TImpressoraBoletos() override { TServicos::SetImpressao(FAnterior); }
    bool EscolherImpressora(QPrinter&) override { return false; }
    QStringList Impressoras() override { return {QStringLiteral("Laser Boletos")}; }
    QString ImpressoraPadrao() override { return QStringLiteral("Laser Boletos"); }

private:
    IPrintDialogs* FAnterior;
};

// Today is 13/12/2026; interest 3 % a month, fine 2 %. The company is the
// assignor; customer 7 (a company) pays. Agents: Banco do Brasil (11),
// Bradesco (12), Sicredi (13), Santander (21), Safra (22), Banrisul (23),
// Banco do Nordeste (24), HSBC (25), Ailos (26), Sicoob (31: account 5678-9,
// client code 12345 as the agreement), Bic (32: code 456 as the agreement,
// modality 123), BRB (33: modality 2), each with its bank's logo in the logo
// folder.
class TBoletosKitTest : public TBancoReceber {
protected:
    TBoletosKitTest() {
        // The remittance is made from the receivables console, whose right it asks.
        Conceder(8, QStringLiteral("CONRECEBIMENTOS"));
        Logar(8);
        Executar(QStringLiteral("insert into cademp (acodemp, arazaosocial, anomefantasia, acgc, aendereco, nnumero, "
                                "abairro, acidade, auf, acep, afone) values ('1', 'LOJA EXEMPLO COMERCIO LTDA', "
                                "'LOJA EXEMPLO', '11222333000181', 'RUA DAS FLORES', 100, 'CENTRO', 'FORTALEZA', 'CE', "
                                "'60000000', '(85) 3333-4444')"));
        FEmpresas = std::make_unique<TEmpresas>();
        FEmpresas->FindByKey(QStringLiteral("1"));
        EmpresaAtual = FEmpresas.get();
        Executar(QStringLiteral("update or insert into tabparam (acodempresa, njurosmora, npercmulta) values ('1', 3, 2) "
                                "matching (acodempresa)"));
        Config = nullptr;
        FConfig = std::make_unique<TConfig>();
        FConfig->RecarregarParametros();
        Config = FConfig.get();
        Executar(QStringLiteral("update cliente set atipo = 'J', acgc = '11444777000161', aendereco = 'AV. BEIRA MAR', "
                                "nnumero = 500, abairro = 'MEIRELES', acidade = 'FORTALEZA', auf = 'CE', acep = "
                                "'60165121', aemail = 'financeiro@maria.com.br' where acodcliente = 7"));
        for (const char* b : {"'001', 'BANCO DO BRASIL'", "'748', 'SICREDI'", "'033', 'SANTANDER'", "'422', 'SAFRA'",
                              "'041', 'BANRISUL'", "'004', 'BANCO DO NORDESTE'", "'399', 'HSBC'", "'085', 'AILOS'",
                              "'756', 'SICOOB'", "'320', 'BIC'", "'070', 'BRB'"})
            Executar(QStringLiteral("insert into bancos (acodbanco, adescricao) values (%1)").arg(QLatin1String(b)));
        const char* agentes[] = {
            "11, 'BB COBRANCA', '001', '1021', '3', '87408966', '0', '909481', '11', 5, 'PAGAVEL EM QUALQUER BANCO'",
            "12, 'BRADESCO COBRANCA', '237', '1234', '5', '0012345', '0', '', '09', 11, 'PAGAVEL PREFERENCIALMENTE NA REDE BRADESCO'",
            "13, 'SICREDI COBRANCA', '748', '0100', '02', '12345', '1', '', '', 5, 'PAGAVEL EM QUALQUER BANCO'",
            "21, 'SANTANDER COBRANCA', '033', '3456', '7', '123456', '7', '', '101', 12, 'PAGAVEL PREFERENCIALMENTE NO SANTANDER'",
            "22, 'SAFRA COBRANCA', '422', '01234', '0', '1234567', '8', '', '1', 9, 'PAGAVEL EM QUALQUER BANCO'",
            "23, 'BANRISUL COBRANCA', '041', '0100', '', '12345674', '2', '1234567', '1', 8, 'PAGAVEL EM QUALQUER BANCO'",
            "24, 'NORDESTE COBRANCA', '004', '0123', '0', '12345', '4', '', '02', 7, 'PAGAVEL EM QUALQUER BANCO'",
            "25, 'HSBC COBRANCA', '399', '0123', '', '12345', '04', '4567', 'CSB', 5, 'PAGAVEL EM QUALQUER BANCO'",
            ("26, 'AILOS COBRANCA', '085', '0101', '0', '12345', '6', '12345', '01', 17, "
             "'PAGAR PREFERENCIALMENTE NAS COOPERATIVAS DO SISTEMA AILOS'"),
        };
        for (const char* a : agentes)
            Executar(QStringLiteral("insert into agentes_cobranca (id, nome, cod_banco, agencia, dig_agencia, conta, "
                                    "dig_conta, convenio, carteira, qtde_dig_nosso_numero, local_pagamento, especie, "
                                    "acodempresa) values (%1, 'DM', '1')")
                         .arg(QLatin1String(a)));
        // The banks whose slip needs the agent's modality or transmission code.
        const char* comModalidade[] = {
            "31, 'SICOOB COBRANCA', '756', '4327', '1', '5678', '9', '12345', '1', 7, '01', null",
            "32, 'BIC COBRANCA', '320', '0123', '5', '1234567', '8', '456', '09', 6, '123', '1234567890'",
            "33, 'BRB COBRANCA', '070', '058', '0', '600351', '1', '0050', '', 6, '2', null",
        };
        for (const char* a : comModalidade)
            Executar(QStringLiteral("insert into agentes_cobranca (id, nome, cod_banco, agencia, dig_agencia, conta, "
                                    "dig_conta, convenio, carteira, qtde_dig_nosso_numero, modalidade, "
                                    "codigo_transmissao, local_pagamento, especie, acodempresa, tipo_carteira) values "
                                    "(%1, 'PAGAVEL EM QUALQUER BANCO', 'DM', '1', 1)")
                         .arg(QLatin1String(a)));
        for (const char* banco : {"001", "237", "748", "033", "422", "041", "004", "399", "085", "756", "320", "070"})
            Logo(QLatin1String(banco));
        GetLocalConfig().ImpressoraBloquetos().SetNomeImpPadrao(QStringLiteral("Laser Boletos"));
        GetLocalConfig().ImpressoraBloquetos().SetPreVisualizar(false);
    }
    ~TBoletosKitTest() override {
        EmpresaAtual = nullptr;
        FEmpresas.reset();
    }
    // A bank's logo: its number on a coloured band, as a station's folder would hold it.
    void Logo(const QString& Banco) {
        QImage img(380, 80, QImage::Format_RGB32);
        img.fill(QColor(250, 220, 0));
        QPainter p(&img);
        p.setPen(QColor(0, 50, 130));
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(48);
        f.setBold(true);
        p.setFont(f);
        p.drawText(img.rect(), Qt::AlignCenter, QStringLiteral("BANCO ") + Banco);
        p.end();
        img.save(FLogos.Arquivo(Banco + QStringLiteral(".png")));
    }
    // A boleto title of customer 7 for agent Agente. An own number names one
    // title of its agent: a title made before with the same number (a case
    // of a table before this one) gives it up.
    void Titulo(int Id, int Agente, const char* NossoNumero, double Valor, const char* Vencto) {
        Executar(QStringLiteral("update contasreceber set nosso_numero = null where agente_cobranca_id = :a and "
                                "trim(leading '0' from nosso_numero) = trim(leading '0' from cast(:nn as varchar(20)))"),
                 {{QStringLiteral("a"), Agente}, {QStringLiteral("nn"), QString::fromLatin1(NossoNumero)}});
        Executar(QStringLiteral("insert into contasreceber (id, documento, desdobramento, tipo_doc, cliente_id, "
                                "data_emissao, data_vencto, data_vencto_real, status, situacao, valor_nominal, "
                                "valor_original, juros, multa, desconto, vr_abatimento, valor_pago, acodempresa, "
                                "agente_cobranca_id, nosso_numero) values (:id, :doc, 'A', 'B', 7, '2026-12-01', :v, "
                                ":v, 'A', 'O', :n, :n, 0, 0, 0, 0, 0, '1', :a, :nn)"),
                 {{QStringLiteral("id"), Id},
                  {QStringLiteral("doc"), QStringLiteral("%1").arg(Id, 6, 10, QLatin1Char('0'))},
                  {QStringLiteral("v"), QString::fromLatin1(Vencto)},
                  {QStringLiteral("n"), Valor},
                  {QStringLiteral("a"), Agente},
                  {QStringLiteral("nn"), QString::fromLatin1(NossoNumero)}});
    }
    std::unique_ptr<TBoletosKit> Kit() {
        auto k = std::make_unique<TBoletosKit>(Connection->Contexto());
        k->PastaLogos = FLogos.Caminho();
        k->PastaArquivos = FSaida.Caminho();
        k->OnPergunta = [](const QString& Texto, const QString& Titulo, int Flags) {
            return MessageBox(Texto, Titulo, Flags);
        };
        return k;
    }
    // The page of the PDF as a picture, at 300 dpi.
    QString Pagina(const QString& Pdf) {
        QProcess p;
        const QString base = FSaida.Arquivo(QStringLiteral("pagina"));
        p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"),
                                             QStringLiteral("-singlefile"), Pdf, base});
        EXPECT_TRUE(p.waitForFinished(60000));
        return base + QStringLiteral(".png");
    }

    TImpressoraBoletos Impressoras;
    QdTeste::TPastaTemporaria FLogos, FSaida;
    std::unique_ptr<TEmpresas> FEmpresas;
};

}  // namespace tst_dmBoletos_impl

using namespace tst_dmBoletos_impl;

// Each bank's slip to PDF, read back as a person's tools read it: the
// barcode from the page's picture equals the 44 digits, the printed line
// equals the bank's digitable line, and the PIX QR code is the BR Code.
TEST_F(TBoletosKitTest, SlipsOfEachBankReadBack) {
    const QString zbarimg = LeitorZbar::Programa();
    if (zbarimg.isEmpty() || QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP() << "zbar-tools or poppler-utils is not installed";
    const struct {
        const char* Caso;
        int Agente;
        const char* NossoNumero;
        const char* Linha;  // worked by hand from the bank's manual, where there is one
        bool Pix;
    } casos[] = {
        {"Banco do Brasil, convênio 909481", 11, "74523", "00199.09480 17452.310216 87408.966114 1 16770000123456", false},
        {"Bradesco, carteira 09", 12, "123", "", false},
        {"Sicredi com PIX", 13, "4", "", true},
        // Santander: beneficiary code 1234567 (account and digit), modality the wallet 101.
        {"Santander, carteira 101", 21, "123", "03399.12347 56700.000005 00123.601015 5 16770000123456", false},
        {"Safra", 22, "14", "42297.01232 40123.456788 00000.001420 8 16770000123456", false},
        // Banrisul: beneficiary code 1234567 and its two digits 42 (account and digit).
        {"Banrisul", 23, "123", "04192.10109 01234.567004 00012.340410 4 16770000123456", false},
        {"Banco do Nordeste, carteira 02", 24, "123", "", false},
        {"HSBC, carteira CSB", 25, "123", "", false},
        // Ailos: agreement 12345, account 12345-6, own number 123, wallet 01.
        {"Ailos", 26, "123", "08590.12346 50012.345604 00000.123018 8 16770000123456", false},
        // Sicoob wallet 1: branch 4327, modality 01, client code 12345, own number 123 and its digit 5, parcel 001.
        {"Sicoob, carteira 1", 31, "123", "75691.43279 01001.234507 00012.350013 4 16770000123456", false},
        // Bic under Bradesco's number: branch 0123, wallet 09, modality 23 of 123, code 456, account 1234567.
        {"Bic, carteira 09", 32, "123", "23790.12301 92345.600016 23123.456701 2 16770000123456", false},
        // BRB: key 000 058 600351 1 2 000123 070 and its two digits 47.
        {"BRB, modalidade 2", 33, "123", "07090.00053 86003.511200 00123.070476 9 16770000123456", false},
    };
    int id = 100;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Titulo(++id, c.Agente, c.NossoNumero, 1234.56, "2026-12-31");
        auto kit = Kit();
        kit->AdicionarBoleto(id);
        TKitBoleto& k = kit->KitBoleto();
        ASSERT_EQ(k.ListadeBoletos().Count(), 1);
        TKitTitulo& t = k.ListadeBoletos().Items(0);
        if (c.Pix) {
            t.QrCode().GerarQRCodeDinamico(QStringLiteral("pix.sicredi.com.br/qr/v2/cobv/9d36b84fc70b478fb95c12729b90ca25"),
                                           QStringLiteral("9d36b84fc70b478fb95c12729b90ca25"), t);
        }
        const QString barras = k.Banco().MontarCodigoBarras(t);
        const QString linha = k.Banco().MontarLinhaDigitavel(barras, t);
        if (*c.Linha) { EXPECT_EQ(linha, QLatin1String(c.Linha)); }
        ASSERT_TRUE(kit->ImprimirBoletos(TBoletosKit::mePDF)) << qPrintable(Caixas.Ultima().Texto);
        const QString pdf = kit->ArquivoGerado();
        EXPECT_EQ(QFileInfo(pdf).fileName(), QStringLiteral("boleto-") + linha + QStringLiteral(".pdf"));
        const QString texto = QdTeste::TextoDoPdf(pdf);
        EXPECT_TRUE(texto.contains(linha)) << qPrintable(texto);
        EXPECT_TRUE(texto.contains(QStringLiteral("1.234,56"))) << qPrintable(texto);
        EXPECT_TRUE(texto.contains(QStringLiteral("MARIA APARECIDA DOS SANTOS LTDA - CPF/CNPJ: 11.444.777/0001-61")))
            << qPrintable(texto);
        const QString png = Pagina(pdf);
        // The page for a person to look at, beside the screens' pictures.
        const QString fotos = qEnvironmentVariable("QD_FOTOS");
        if (!fotos.isEmpty()) {
            const QString foto = QDir(fotos).filePath(QStringLiteral("boleto_%1.png").arg(c.Agente));
            QFile::remove(foto);
            QFile::copy(png, foto);
        }
        QStringList lidos = LeitorZbar::Ler(zbarimg, png);
        QStringList esperados{QStringLiteral("I2/5:") + barras};
        if (c.Pix) esperados << QStringLiteral("QR-Code:") + t.QrCode().EMV;
        lidos.sort();
        esperados.sort();
        EXPECT_EQ(lidos, esperados);
    }
}

// Each bank reads the assignor in its own fields: the agent's row gives the
// code the bank knows (Sicoob's client code, Bic's three digits and HSBC's
// CNR code are the agreement; the others the account and its digit), the
// modality, the transmission code and the kind of wallet, and the slip
// prints the code as the bank lays it out.
TEST_F(TBoletosKitTest, EachBankTakesTheAssignorFromItsAgentRow) {
    Executar(QStringLiteral("insert into agentes_cobranca (id, nome, cod_banco, agencia, conta, dig_conta, convenio, "
                            "carteira, qtde_dig_nosso_numero, especie, acodempresa) values (34, 'HSBC CNR', '399', "
                            "'0123', '12345', '04', '1234567', 'CNR', 13, 'DM', '1')"));
    const struct {
        const char* Caso;
        int Agente;
        const char* Codigo;
        const char* Modalidade;
        const char* Transmissao;
        TKitTipoCarteira Tipo;
        const char* Impresso;  // the slip's assignor field
    } casos[] = {
        {"Banco do Brasil", 11, "874089660", "", "", tctSimples, "1021-3/87408966-0"},
        {"Santander", 21, "1234567", "", "", tctSimples, ""},
        {"HSBC, carteira CSB", 25, "1234504", "", "", tctSimples, "0123-1234504"},
        {"HSBC, carteira CNR", 34, "1234567", "", "", tctSimples, "1234567"},
        {"Sicoob", 31, "12345", "01", "", tctRegistrada, "4327/1234-5"},
        {"Bic", 32, "456", "123", "1234567890", tctRegistrada, "0123-5/1234567-8"},
        {"BRB", 33, "6003511", "2", "", tctRegistrada, ""},
    };
    int id = 400;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Titulo(++id, c.Agente, "123", 100, "2026-12-31");
        auto kit = Kit();
        kit->AdicionarBoleto(id);
        TKitBoleto& k = kit->KitBoleto();
        const TKitCedente& cedente = k.Cedente();
        EXPECT_EQ(cedente.CodigoCedente, QLatin1String(c.Codigo));
        EXPECT_EQ(cedente.Modalidade, QLatin1String(c.Modalidade));
        EXPECT_EQ(cedente.CodigoTransmissao, QLatin1String(c.Transmissao));
        EXPECT_EQ(cedente.TipoCarteira, c.Tipo);
        TKitTitulo& t = k.ListadeBoletos().Items(0);
        if (*c.Impresso) { EXPECT_EQ(k.Banco().MontarCampoCodigoCedente(t), QLatin1String(c.Impresso)); }
        // The bank takes these fields: its barcode is built, nothing refused.
        EXPECT_EQ(k.Banco().MontarCodigoBarras(t).size(), 44);
    }
}

// A bank that names the assignor by the agreement refuses an agent without
// one, saying which field to fill, before any slip is built.
TEST_F(TBoletosKitTest, AnAgentWithoutTheAgreementItsBankNeedsIsRefused) {
    const struct {
        int Agente;
        const char* Valores;
        const char* Mensagem;
    } casos[] = {
        {41, "'SICOOB SEM CONVENIO', '756', '1'", "ele é o código do cliente do SICOOB."},
        {42, "'BIC SEM CONVENIO', '320', '09'", "ele é o código do cedente de 3 algarismos do Bic."},
        {43, "'HSBC CNR SEM CONVENIO', '399', 'CNR'", "ele é o código do cedente da carteira CNR do HSBC."},
    };
    int id = 500;
    for (const auto& c : casos) {
        Executar(QStringLiteral("insert into agentes_cobranca (id, nome, cod_banco, carteira, agencia, conta, dig_conta, "
                                "qtde_dig_nosso_numero, acodempresa) values (%1, %2, '0123', '12345', '6', 7, '1')")
                     .arg(c.Agente)
                     .arg(QLatin1String(c.Valores)));
        Titulo(++id, c.Agente, "123", 100, "2026-12-31");
        auto kit = Kit();
        try {
            kit->AdicionarBoleto(id);
            ADD_FAILURE() << c.Agente << " was taken";
        } catch (const Exception& e) {
            EXPECT_TRUE(e.Message().startsWith(QString::fromUtf8("Informe o convênio do agente de cobrança ")))
                << qPrintable(e.Message());
            EXPECT_TRUE(e.Message().endsWith(QString::fromUtf8(c.Mensagem))) << qPrintable(e.Message());
        }
    }
}

// Every collection agent of the demo rows, of both companies, makes a slip
// and a remittance through the program's own path (agent row, assignor,
// bank layout): a demo agreement its bank would refuse shows here. Each
// file is whole lines of its format with CR LF (BRB's file opens with a
// header of its own length).
TEST_F(TBoletosKitTest, EveryDemoAgentMakesASlipAndARemittance) {
    for (const char* demo : {"280_agentes_cobranca_bancos.sql", "281_agentes_cobranca_bancos.sql",
                             "282_agentes_cobranca_banrisul.sql", "290_agentes_cobranca_hsbc_cnr.sql"}) {
        QFile arquivo(qEnvironmentVariable("QD_SOURCE_DIR") + QStringLiteral("/db/demo/") + QLatin1String(demo));
        ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly)) << demo;
        QString sql;
        for (const QString& linha : QString::fromUtf8(arquivo.readAll()).split(u'\n'))
            if (!linha.startsWith(QStringLiteral("--"))) sql += linha + u'\n';
        // The agents only: the banks are the fixture's.
        for (const QString& comando : sql.split(QStringLiteral(";\n")))
            if (comando.trimmed().startsWith(QStringLiteral("insert into AGENTES_COBRANCA"))) Executar(comando);
    }
    const struct {
        int Agente;
        std::initializer_list<TKitLayoutRemessa> Formatos;
    } casos[] = {
        // Santander's CNAB 240 transmission code is shorter: an agent of its own.
        {2801, {c400}},       {2802, {c240}},       {2803, {c400}},       {2804, {c400}},       {2805, {c400, c240}},
        {2806, {c400, c240}}, {2811, {c400, c240}}, {2815, {c400, c240}}, {2812, {c400}},       {2816, {c400}},
        {2813, {c400}},       {2817, {c400}},       {2814, {c400}},       {2818, {c400}},       {2819, {c400, c240}},
        {2820, {c400, c240}}, {2821, {c400, c240}}, {2822, {c400, c240}},
        // HSBC's CNR titles are not registered: slips only.
        {2901, {}},           {2902, {}},
    };
    EXPECT_EQ(Consultar(QStringLiteral("select count(*) from agentes_cobranca where id between 2800 and 2999"))[0][0].toInt(),
              int(std::size(casos)))
        << "a demo agent left out of the table";
    int id = 600;
    // A title of the agent on a kit of its own, its slip's barcode checked.
    const auto boleto = [this, &id](int Agente) {
        Titulo(++id, Agente, "123", 1234.56, "2026-12-31");
        auto kit = Kit();
        kit->AdicionarBoleto(id);
        TKitBoleto& k = kit->KitBoleto();
        TKitTitulo& t = k.ListadeBoletos().Items(0);
        const QString barras = k.Banco().MontarCodigoBarras(t);
        EXPECT_EQ(barras.size(), 44);
        EXPECT_EQ(barras.mid(9, 10), QStringLiteral("0000123456"));
        EXPECT_EQ(k.Banco().MontarLinhaDigitavel(barras, t).size(), 54);
        return kit;
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Agente);
        if (c.Formatos.size() == 0) boleto(c.Agente);
        for (const TKitLayoutRemessa formato : c.Formatos) {
            const int largura = formato == c400 ? 400 : 240;
            SCOPED_TRACE(testing::Message() << "CNAB " << largura);
            auto kit = boleto(c.Agente);
            TKitBoleto& k = kit->KitBoleto();
            QdTeste::TPastaTemporaria pasta;
            k.DirArqRemessa = pasta.Caminho();
            k.LayoutRemessa = formato;
            QString nome;
            try {
                nome = k.GerarRemessa(1);
            } catch (const Exception& e) {
                ADD_FAILURE() << qPrintable(e.Message());
                continue;
            }
            const QStringList linhas = QString::fromLatin1(QdTeste::LerArquivo(nome)).split(QStringLiteral("\r\n"));
            ASSERT_GE(linhas.size(), 4) << "header, title, trailer and the last CR LF";
            EXPECT_TRUE(linhas.last().isEmpty());
            for (qsizetype i = k.Banco().Numero() == 70 ? 1 : 0; i < linhas.size() - 1; ++i)
                EXPECT_EQ(linhas[i].size(), largura) << i << ": " << qPrintable(linhas[i]);
        }
    }
}

// Ten days after the due date the slip is worth the value with ten days of
// interest (3 % a month) and the 2 % fine, and says so.
TEST_F(TBoletosKitTest, ALateTitlePrintsItsInterestAndFine) {
    Titulo(200, 11, "74524", 1000, "2026-12-03");
    auto kit = Kit();
    kit->AdicionarBoleto(200);
    TKitTitulo& t = kit->KitBoleto().ListadeBoletos().Items(0);
    EXPECT_EQ(t.ValorDocumento(), Currency(1030));
    ASSERT_TRUE(kit->ImprimirBoletos(TBoletosKit::mePDF));
    const QString texto = QdTeste::TextoDoPdf(kit->ArquivoGerado()).simplified();
    EXPECT_TRUE(texto.contains(QStringLiteral("1.030,00"))) << qPrintable(texto);
    EXPECT_TRUE(texto.contains(QStringLiteral("juros de R$ 10,00 e multa de R$ 20,00 de 10 dia(s) de atraso")))
        << qPrintable(texto);
    // The value inside the barcode is the updated one.
    const QString barras = kit->KitBoleto().Banco().MontarCodigoBarras(t);
    EXPECT_EQ(barras.mid(9, 10), QStringLiteral("0000103000"));
}

// A title one day and thirty days late, at the smallest and the largest face
// value: the slip's value holds the interest (3 % a month over 30 days) and
// the 2 % fine to the cent, its message tells both, and the day's interest
// it charges from then on is one day of the same interest.
TEST_F(TBoletosKitTest, InterestAndFineOfALateTitleReachTheSlipToTheCent) {
    const struct {
        double Nominal;
        const char* Vencto;
        int Dias;
        Currency Juros, Multa, PorDia;
    } casos[] = {
        {0.01, "2026-12-12", 1, Currency(), Currency(), Currency()},
        {0.01, "2026-11-13", 30, Currency(), Currency(), Currency()},
        {99999999.99, "2026-12-12", 1, Currency(100000), Currency(2000000), Currency(100000)},
        {99999999.99, "2026-11-13", 30, Currency(3000000), Currency(2000000), Currency(100000)},
        {1234.56, "2026-12-12", 1, Currency(1.23), Currency(24.69), Currency(1.23)},
        {1234.56, "2026-11-13", 30, Currency(37.04), Currency(24.69), Currency(1.23)},
    };
    int id = 300;
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.Nominal << " " << c.Dias << " dia(s)");
        ++id;
        Titulo(id, 11, QByteArray::number(74500 + id).constData(), c.Nominal, c.Vencto);
        auto kit = Kit();
        kit->AdicionarBoleto(id);
        TKitTitulo& t = kit->KitBoleto().ListadeBoletos().Items(0);
        EXPECT_EQ(t.ValorDocumento(), Currency(c.Nominal) + c.Juros + c.Multa);
        EXPECT_EQ(t.CodigoMoraJuros, cjValorDia);
        EXPECT_EQ(t.ValorMoraJuros, c.PorDia);
        if (c.Juros + c.Multa > Currency()) {
            EXPECT_TRUE(t.Mensagem.join(u'|').contains(
                QStringLiteral("juros de R$ %1 e multa de R$ %2 de %3 dia(s) de atraso")
                    .arg(FormatCurr(QStringLiteral("#,##0.00"), c.Juros), FormatCurr(QStringLiteral("#,##0.00"), c.Multa))
                    .arg(c.Dias)))
                << t.Mensagem.join(u'|').toStdString();
        }
    }
}

// Sicoob's CNAB 400 takes the interest as a monthly rate (161-166, four
// decimals), the other layouts as money a day: each gets the company's 3 % a
// month in its own shape, never the day's R$ 1,23 written as 1,23 %.
TEST_F(TBoletosKitTest, EachLayoutTakesTheInterestAsItsFieldWantsIt) {
    const struct {
        int Agente;
        TKitLayoutRemessa Formato;
        int Posicao, Tamanho;
        QChar Detalhe;   // the record or segment holding the field
        const char* Juros;
    } casos[] = {
        {31, c400, 161, 6, u'1', "030000"},              // Sicoob: 3,0000 % a month
        {31, c240, 127, 15, u'P', "000000000000123"},     // Sicoob CNAB 240, code 1: R$ 1,23 a day
    };
    int id = 700;
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.Agente << " CNAB " << (c.Formato == c400 ? 400 : 240));
        Titulo(++id, c.Agente, "123", 1234.56, "2026-12-31");
        auto kit = Kit();
        kit->AdicionarBoleto(id);
        TKitBoleto& k = kit->KitBoleto();
        QdTeste::TPastaTemporaria pasta;
        k.DirArqRemessa = pasta.Caminho();
        k.LayoutRemessa = c.Formato;
        const QStringList linhas = QString::fromLatin1(QdTeste::LerArquivo(k.GerarRemessa(1))).split(QStringLiteral("\r\n"));
        QString campo;
        for (const QString& l : linhas)
            if (c.Formato == c400 ? l.startsWith(c.Detalhe) : l.size() == 240 && l.at(13) == c.Detalhe)
                campo = l.mid(c.Posicao - 1, c.Tamanho);
        EXPECT_EQ(campo, QLatin1String(c.Juros));
    }
}

// One receivable, its slip and its remittance: the bank registers the title
// the payer holds. Through Banco do Brasil's agent protesting after 10
// calendar days, with the company's 3 % a month and 2 %: a title on time
// with a discount, an abatement and a part paid, one keeping a fine already
// charged, and one 10 days late. Every field of the two titles agrees, and
// the CNAB 240 file, decoded at FEBRABAN's positions (P 86 value, 118-141
// interest, 142-165 discount, 181 abatement, 221-223 protest; R 66-89 fine),
// says what the slip prints.
TEST_F(TBoletosKitTest, TheRemittanceCarriesTheTitleItsSlipPrints) {
    QdTeste::TPastaTemporaria remessas;
    Executar(QStringLiteral("update agentes_cobranca set dias_protesto = 10, imprimir_msg_protesto_auto = 'T', "
                            "tipo_dias_protesto = 0, msg_protesto = 'Protestar 10 dias apos o vencimento', "
                            "msg_instrucao1 = 'Nao receber apos 30 dias', cod_instr_cob1 = '06', modalidade = '19', "
                            "local_arq_remessa = :p where id = 11"),
             {{QStringLiteral("p"), remessas.Caminho()}});
    const struct {
        int Id;
        const char* Vencto;
        double Nominal, Multa, Desconto, Abatimento, Pago;
        // What the file must say, worked out by hand.
        const char *Valor, *JurosCodigo, *JurosData, *JurosDia, *MultaCodigo, *MultaData, *Multa240;
    } casos[] = {
        // 1000 - 10 - 20 - 100 = 870; a day of 3 % a month on 1000 - 20 is 0,98.
        {801, "2026-12-31", 1000, 0, 10, 20, 100, "000000000087000", "1", "31122026", "000000000000098", "2", "01012027",
         "000000000000200"},
        // The R$ 5,00 fine the title keeps is in the value and not charged again.
        {802, "2026-12-31", 1000, 5, 0, 0, 0, "000000000100500", "1", "31122026", "000000000000100", nullptr, nullptr,
         nullptr},
        // 10 days late: 1000 + 10 of interest + 20 of fine, charged from today on; no fine again.
        {803, "2026-12-03", 1000, 0, 0, 0, 0, "000000000103000", "1", "13122026", "000000000000100", nullptr, nullptr,
         nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Id);
        Titulo(c.Id, 11, QByteArray::number(74000 + c.Id).constData(), c.Nominal, c.Vencto);
        Executar(QStringLiteral("update contasreceber set multa = :m, desconto = :d, vr_abatimento = :a, valor_pago = :p "
                                "where id = :id"),
                 {{QStringLiteral("m"), c.Multa},
                  {QStringLiteral("d"), c.Desconto},
                  {QStringLiteral("a"), c.Abatimento},
                  {QStringLiteral("p"), c.Pago},
                  {QStringLiteral("id"), c.Id}});
        auto kit = Kit();
        kit->AdicionarBoleto(c.Id);
        TKitTitulo& slip = kit->KitBoleto().ListadeBoletos().Items(0);

        TRemessaCobranca remessa;
        TTituloRemessa r;
        r.Id = c.Id;
        r.Documento = QStringLiteral("%1").arg(c.Id, 6, 10, QLatin1Char('0'));
        r.Desdobramento = QStringLiteral("A");
        r.NossoNumero = QString::number(74000 + c.Id);
        r.Reenvio = true;
        const QString nome = remessa.Gerar(11, 1, c240, {r});
        ASSERT_EQ(remessa.KitBoleto().ListadeBoletos().Count(), 1);
        TKitTitulo& arquivo = remessa.KitBoleto().ListadeBoletos().Items(0);

        const auto dia = [](TDateTime d) { return d == TDateTime() ? QString() : FormatDateTime(QStringLiteral("dd/mm/yyyy"), d); };
        const auto campos = [&dia](TKitTitulo& t) {
            return QStringList{
                QStringLiteral("vencimento ") + dia(t.Vencimento()),
                QStringLiteral("documento ") + t.NumeroDocumento + u' ' + dia(t.DataDocumento) + u' ' + t.EspecieDoc,
                QStringLiteral("nosso número ") + t.NossoNumero() + u' ' + t.Carteira(),
                QStringLiteral("valor ") + CurrToStr(t.ValorDocumento()),
                QStringLiteral("juros %1 %2 %3 %4")
                    .arg(int(t.CodigoMoraJuros))
                    .arg(CurrToStr(t.ValorMoraJuros), FloatToStr(t.TaxaMoraJuros), dia(t.DataMoraJuros)),
                QStringLiteral("multa %1 %2 %3").arg(FloatToStr(t.PercentualMulta)).arg(t.MultaValorFixo).arg(dia(t.DataMulta)),
                QStringLiteral("desconto %1 %2 %3").arg(CurrToStr(t.ValorDesconto), dia(t.DataDesconto)).arg(t.TipoDesconto),
                QStringLiteral("abatimento %1 %2").arg(CurrToStr(t.ValorAbatimento), dia(t.DataAbatimento)),
                QStringLiteral("protesto %1 %2 %3").arg(dia(t.DataProtesto())).arg(t.DiasDeProtesto()).arg(int(t.TipoDiasProtesto())),
                QStringLiteral("negativação %1").arg(t.CodigoNegativacao),
                QStringLiteral("instruções %1|%2|%3").arg(t.Instrucao1, t.Instrucao2, t.Instrucao3),
                QStringLiteral("mensagens ") + t.Mensagem.join(u'|'),
                QStringLiteral("ocorrência %1").arg(int(t.OcorrenciaOriginal.Tipo)),
                QStringLiteral("pagador %1|%2|%3|%4|%5|%6|%7|%8|%9|")
                        .arg(t.Sacado.NomeSacado, t.Sacado.CNPJCPF, t.Sacado.Logradouro, t.Sacado.Numero, t.Sacado.Bairro,
                             t.Sacado.Cidade, t.Sacado.UF, t.Sacado.CEP, t.Sacado.Email) +
                    QString::number(int(t.Sacado.Pessoa)),
            };
        };
        EXPECT_EQ(campos(arquivo), campos(slip));

        QString p, rr;
        for (const QString& l : QString::fromLatin1(QdTeste::LerArquivo(nome)).split(QStringLiteral("\r\n")))
            if (l.size() == 240 && l.at(7) == u'3') {
                if (l.at(13) == u'P') p = l;
                if (l.at(13) == u'R') rr = l;
            }
        ASSERT_FALSE(p.isEmpty());
        EXPECT_EQ(p.mid(85, 15), QLatin1String(c.Valor)) << "valor do título";
        EXPECT_EQ(p.mid(117, 1), QLatin1String(c.JurosCodigo)) << "código do juros";
        EXPECT_EQ(p.mid(118, 8), QLatin1String(c.JurosData)) << "data do juros";
        EXPECT_EQ(p.mid(126, 15), QLatin1String(c.JurosDia)) << "juros ao dia";
        EXPECT_EQ(p.mid(141, 1), QStringLiteral("0")) << "sem desconto: já fora do valor";
        EXPECT_EQ(p.mid(150, 15), QString(15, u'0')) << "valor do desconto";
        EXPECT_EQ(p.mid(180, 15), QString(15, u'0')) << "abatimento: já fora do valor";
        EXPECT_EQ(p.mid(220, 3), QStringLiteral("110")) << "protestar em 10 dias corridos";
        if (c.MultaCodigo) {
            ASSERT_FALSE(rr.isEmpty()) << "segmento R da multa";
            EXPECT_EQ(rr.mid(65, 1), QLatin1String(c.MultaCodigo)) << "código da multa";
            EXPECT_EQ(rr.mid(66, 8), QLatin1String(c.MultaData)) << "data da multa";
            EXPECT_EQ(rr.mid(74, 15), QLatin1String(c.Multa240)) << "multa";
        } else if (!rr.isEmpty()) {
            EXPECT_EQ(rr.mid(65, 1), QStringLiteral("0")) << "a multa já está no valor";
        }
    }
}

// The marked titles go out as one PDF, one page a slip, each with its own
// typed line and payer's value.
TEST_F(TBoletosKitTest, SeveralSlipsMakeOnePageEach) {
    auto kit = Kit();
    for (int i = 0; i < 3; ++i) {
        Titulo(250 + i, 11, qPrintable(QString::number(74530 + i)), 100 + i, "2026-12-31");
        kit->AdicionarBoleto(250 + i);
    }
    ASSERT_TRUE(kit->ImprimirBoletos(TBoletosKit::mePDF)) << qPrintable(Caixas.Ultima().Texto);
    const QStringList paginas = QdTeste::TextoDoPdf(kit->ArquivoGerado()).split(u'\f', Qt::SkipEmptyParts);
    ASSERT_EQ(paginas.size(), 3);
    TKitBoleto& k = kit->KitBoleto();
    for (int i = 0; i < 3; ++i) {
        TKitTitulo& t = k.ListadeBoletos().Items(i);
        const QString linha = k.Banco().MontarLinhaDigitavel(k.Banco().MontarCodigoBarras(t), t);
        EXPECT_TRUE(paginas[i].contains(linha)) << i << qPrintable(paginas[i]);
        EXPECT_TRUE(paginas[i].contains(QStringLiteral("%1,00").arg(100 + i))) << i;
    }
}

// What the slip needs and does not find is refused in Portuguese, before
// anything is output.
TEST_F(TBoletosKitTest, TitlesThatCannotBeSlipsAreRefused) {
    Titulo(301, 11, "1", 100, "2026-12-31");
    Titulo(302, 99, "1", 100, "2026-12-31");
    Titulo(303, 11, "3", 100, "2026-12-31");
    Executar(QStringLiteral("update contasreceber set tipo_doc = 'D' where id = 303"));
    Titulo(304, 12, "1", 100, "2026-12-31");
    for (const char* a : {"14, 'SEM DIGITOS', '001', 0", "15, 'BANCO X', '999', 5"})
        Executar(QStringLiteral("insert into agentes_cobranca (id, nome, cod_banco, qtde_dig_nosso_numero) values (%1)")
                     .arg(QLatin1String(a)));
    Titulo(305, 14, "1", 100, "2026-12-31");
    Titulo(306, 15, "1", 100, "2026-12-31");
    const struct {
        int Id;
        const char* Mensagem;  // empty: taken
    } casos[] = {
        {999, "Boleto não encontrado."},
        {302, "Agente de cobrança não cadastrado ou não foi informado corretamente nas configurações do sistema"},
        {305, "A quantidade de dígitos do nosso número não foi informado ou é inválido."},
        {306, "O sistema não da suporte para o banco informado: 999"},
    };
    for (const auto& c : casos) {
        auto kit = Kit();
        try {
            kit->AdicionarBoleto(c.Id);
            ADD_FAILURE() << c.Id << " was taken";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Mensagem));
        }
    }
    // Another kind of title is skipped; a batch keeps to one agent, whose bank and account draw every slip.
    auto kit = Kit();
    kit->AdicionarBoleto(303);
    EXPECT_EQ(kit->KitBoleto().ListadeBoletos().Count(), 0);
    kit->AdicionarBoleto(301);
    EXPECT_THROW(kit->AdicionarBoleto(304), uAppCore::EValidationError);
    EXPECT_EQ(kit->KitBoleto().ListadeBoletos().Count(), 1);
    // No printer installed by the station's name: nothing is printed, but a file needs no printer.
    GetLocalConfig().ImpressoraBloquetos().SetNomeImpPadrao(QStringLiteral("Outra"));
    EXPECT_THROW(kit->ImprimirBoletos(TBoletosKit::meImprimir), EQDPrintError);
    EXPECT_TRUE(QDir(FSaida.Caminho()).entryList(QDir::Files).isEmpty());
    EXPECT_TRUE(kit->ImprimirBoletos(TBoletosKit::mePDF)) << qPrintable(Caixas.Ultima().Texto);
    EXPECT_TRUE(QdTeste::LerArquivo(kit->ArquivoGerado()).startsWith("%PDF"));
}

// Files need no boleto printer; they go to the folder given, or the user's
// documents folder, and a second run never writes over the first.
TEST_F(TBoletosKitTest, FilesGoToTheFolderUnderNamesOfTheirOwn) {
    Titulo(410, 11, "1", 100, "2026-12-31");
    GetLocalConfig().ImpressoraBloquetos().SetNomeImpPadrao(QString());
    for (const int modo : {TBoletosKit::mePDF, TBoletosKit::meHTML}) {
        QStringList nomes;
        QList<QByteArray> conteudos;
        for (int i = 0; i < 2; ++i) {
            auto kit = Kit();
            kit->AdicionarBoleto(410);
            ASSERT_TRUE(kit->ImprimirBoletos(modo)) << qPrintable(Caixas.Ultima().Texto);
            EXPECT_EQ(QFileInfo(kit->ArquivoGerado()).absolutePath(), QFileInfo(FSaida.Caminho()).absoluteFilePath());
            nomes << QFileInfo(kit->ArquivoGerado()).fileName();
            conteudos << QdTeste::LerArquivo(kit->ArquivoGerado());
        }
        EXPECT_NE(nomes[0], nomes[1]) << modo;
        EXPECT_TRUE(nomes[1].contains(QStringLiteral(" (2)."))) << qPrintable(nomes[1]);
        EXPECT_EQ(QdTeste::LerArquivo(FSaida.Arquivo(nomes[0])), conteudos[0]) << "the first file is left as it was";
    }
    // No folder given: the documents folder the desktop names.
    QdTeste::TPastaTemporaria documentos;
    QdTeste::GravarArquivo(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/user-dirs.dirs"),
                           "XDG_DOCUMENTS_DIR=\"" + documentos.Caminho().toUtf8() + "\"\n");
    auto kit = Kit();
    kit->PastaArquivos.clear();
    kit->AdicionarBoleto(410);
    ASSERT_TRUE(kit->ImprimirBoletos(TBoletosKit::meHTML)) << qPrintable(Caixas.Ultima().Texto);
    QFile::remove(qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/user-dirs.dirs"));
    EXPECT_EQ(QFileInfo(kit->ArquivoGerado()).absoluteFilePath(),
              QFileInfo(documentos.Arquivo(QStringLiteral("boleto.html"))).absoluteFilePath());
}

// A missing logo asks first; "Não" outputs nothing, "Sim" prints without it.
TEST_F(TBoletosKitTest, AMissingLogoAsksBeforePrinting) {
    Titulo(400, 11, "1", 100, "2026-12-31");
    QFile::remove(FLogos.Arquivo(QStringLiteral("001.png")));
    auto kit = Kit();
    kit->AdicionarBoleto(400);
    Caixas.Responder(IDNO);
    EXPECT_FALSE(kit->ImprimirBoletos(TBoletosKit::mePDF));
    EXPECT_TRUE(Caixas.Ultima().Texto.contains(QStringLiteral("O logotipo"))) << qPrintable(Caixas.Ultima().Texto);
    EXPECT_TRUE(QDir(FSaida.Caminho()).entryList({QStringLiteral("*.pdf")}).isEmpty());
    Caixas.Responder(IDYES);
    EXPECT_TRUE(kit->ImprimirBoletos(TBoletosKit::meHTML));
    EXPECT_TRUE(QFileInfo(kit->ArquivoGerado()).fileName() == QStringLiteral("boleto.html"));
    QFile html(kit->ArquivoGerado());
    ASSERT_TRUE(html.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(html.readAll()).contains(QStringLiteral("Ficha de Compensação")));
}

// The e-mail goes to the payer's address, with a body and the slip as a PDF;
// without a valid address it says why and sends nothing.
TEST_F(TBoletosKitTest, TheEmailGoesToThePayerWithTheSlip) {
    Titulo(500, 11, "74530", 250, "2026-12-31");
    QdTeste::TServidorSmtp servidor;
    TKitMailSMTP mail;
    mail.SMTP.Host = QStringLiteral("127.0.0.1");
    mail.SMTP.Porta = servidor.Porta();
    mail.SMTP.EmailRemetente = QStringLiteral("boletos@lojaexemplo.com.br");
    mail.SMTP.Usuario = QStringLiteral("loja");
    mail.SMTP.Senha = QStringLiteral("s3nh@");
    mail.SMTP.RequerAutenticacao = true;
    auto kit = Kit();
    kit->SetMail(&mail);
    kit->AdicionarBoleto(500);
    ASSERT_TRUE(kit->ImprimirBoletos(TBoletosKit::meEmail)) << qPrintable(Caixas.Ultima().Texto);
    const QdTeste::TConversaSmtp conversa = servidor.Conversa();
    ASSERT_EQ(conversa.RcptTo.size(), 1);
    EXPECT_TRUE(conversa.RcptTo[0].contains("financeiro@maria.com.br"));
    const QdTeste::TSecaoMime msg = QdTeste::LerSecaoMime(conversa.Dados);
    EXPECT_TRUE(msg.Cabecalhos.value("subject").contains("Boleto"));
    bool corpo = false, anexo = false;
    for (const QdTeste::TSecaoMime& s : QdTeste::SecoesMime(msg)) {
        const QByteArray d = s.Decodificado();
        corpo = corpo || d.contains("Segue em anexo o boleto do documento 000500");
        anexo = anexo || (s.NomeArquivo().endsWith(QStringLiteral(".pdf")) && d.startsWith("%PDF"));
    }
    EXPECT_TRUE(corpo);
    EXPECT_TRUE(anexo);

    Executar(QStringLiteral("update cliente set aemail = 'financeiro-sem-arroba' where acodcliente = 7"));
    auto semEmail = Kit();
    semEmail->SetMail(&mail);
    semEmail->AdicionarBoleto(500);
    Caixas.Limpar();
    EXPECT_FALSE(semEmail->ImprimirBoletos(TBoletosKit::meEmail));
    EXPECT_EQ(Caixas.Ultima().Titulo, QStringLiteral("Imprimir Boleto"));
    EXPECT_TRUE(Caixas.Ultima().Texto.contains(QStringLiteral("não tem um e-mail válido"))) << qPrintable(Caixas.Ultima().Texto);
}

// The console's "Emitir Boleto" as a PDF into the folder the user typed: no
// boleto printer at the station, and the console says which file it wrote.
TEST_F(TBoletosKitTest, TheConsoleSaysWhereTheSlipWent) {
    Titulo(420, 11, "1", 100, "2026-12-31");
    GetLocalConfig().ImpressoraBloquetos().SetNomeImpPadrao(QString());
    Executar(QStringLiteral("update or insert into cadprog (acodprograma, adescprograma) values ('CONRECEBIMENTOS', "
                            "'CONRECEBIMENTOS') matching (acodprograma)"));
    Executar(QStringLiteral("update or insert into tabperm (acodusuario, acodprograma) values (8, 'CONRECEBIMENTOS') "
                            "matching (acodusuario, acodprograma)"));
    Direitos("TTTTTT", 8);
    auto* t = Abrir<TfrmConRecebimentos>();
    for (QCheckBox* c : {t->chkDataIni, t->chkDataFin, t->chkStatus, t->chkCliente, t->chkDocumento}) c->setChecked(false);
    t->btnPesquisarClick();
    ASSERT_TRUE(t->ztQuery1.Locate(QStringLiteral("ID"), 420));
    QdTeste::TModalRoteirizado modal;
    modal.Esperar([this](TForm& F) {
        auto& d = dynamic_cast<TfrmDlgParamEmitirBoleto&>(F);
        d.Opcoes[TBoletosKit::mePDF]->click();
        d.edtPasta->SetText(FSaida.Caminho());
        return int(mrOk);
    });
    Caixas.Responder(IDYES);  // the station's logo folder has none
    t->actEmitirBoletoKitExecute();
    const QStringList pdfs = QDir(FSaida.Caminho()).entryList({QStringLiteral("*.pdf")});
    ASSERT_EQ(pdfs.size(), 1);
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Os boletos foram gravados em: %1")
                                         .arg(QDir::toNativeSeparators(FSaida.Arquivo(pdfs[0]))));
}
