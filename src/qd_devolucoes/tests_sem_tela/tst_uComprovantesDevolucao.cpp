#include <uComprovantesDevolucao.h>

#include "BancoCreditosDevolucao.h"

#include <MessageHook.h>
#include <QdServidorSmtp.h>
#include <QdTesting.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <ztFunc.h>

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

namespace tst_uComprovantesDevolucao_impl {

using namespace uComprovantesDevolucao;

class TRelogioFixo : public IClock {
public:
    explicit TRelogioFixo(TDateTime Momento) : FMomento(Momento) {}
    TDateTime Now() override { return FMomento; }

private:
    TDateTime FMomento;
};

double Momento(Word A, Word M, Word D, Word H, Word N, Word S) {
    return EncodeDate(A, M, D).Value() + EncodeTime(H, N, S, 0).Value();
}

const QString Regua = QStringLiteral("<ae>-------------------------------------------------------");
const QString Padrao = QStringLiteral("ABCDEFGHIJ");

IConfigurationPtr Ajustes(int Avancar, bool Guilhotina) {
    auto c = std::make_shared<TConfiguration>();
    c->SetInteger(QStringLiteral("impressao_comprovante.qtde_linhas_avancar"), Avancar);
    c->SetBoolean(QStringLiteral("impressao_comprovante.ativar_guilhotina"), Guilhotina);
    return c;
}

QJsonObject Empresa(const QString& IM = QString()) {
    return {{QStringLiteral("fantasia"), QStringLiteral("FERRAGENS SAO JOAO")},
            {QStringLiteral("nome"), QStringLiteral("FERRAGENS SAO JOAO LTDA")},
            {QStringLiteral("endereco"), QStringLiteral("RUA DAS FLORES")},
            {QStringLiteral("numero"), 120},
            {QStringLiteral("bairro"), QStringLiteral("CENTRO")},
            {QStringLiteral("cidade"), QStringLiteral("CAMPINAS")},
            {QStringLiteral("uf"), QStringLiteral("SP")},
            {QStringLiteral("cnpj"), QStringLiteral("11222333000181")},
            {QStringLiteral("ie"), QStringLiteral("123456789110")},
            {QStringLiteral("im"), IM}};
}

// A return of two lines, the first 130 characters long (code and text).
QJsonObject DadosCredito() {
    const QString longa = Padrao.repeated(12) + QStringLiteral("KLMNO");
    return {
        {QStringLiteral("empresa"), Empresa()},
        {QStringLiteral("id"), 77},
        {QStringLiteral("credito"),
         QJsonObject{{QStringLiteral("numero"), 42}, {QStringLiteral("valor"), 150.0}, {QStringLiteral("saldo"), 1234.5}}},
        {QStringLiteral("operador"), QJsonObject{{QStringLiteral("nome"), QStringLiteral("ANA BALCAO")}}},
        {QStringLiteral("cliente"), QJsonObject{{QStringLiteral("codigo"), 10},
                                                {QStringLiteral("nome"), QStringLiteral("MARIA DA SILVA")},
                                                {QStringLiteral("cpf_cnpj"), QStringLiteral("52998224725")}}},
        {QStringLiteral("devolucao"),
         QJsonObject{{QStringLiteral("numero"), 123},
                     {QStringLiteral("dh_emissao"), Momento(2026, 12, 10, 14, 30, 5)},
                     {QStringLiteral("valor"), 150.0}}},
        {QStringLiteral("md5"), QStringLiteral("9f86d081884c7d659a2feaa0c55ad015")},
        {QStringLiteral("config"),
         QJsonObject{{QStringLiteral("imprimir_saldo"), true}, {QStringLiteral("mascarar_cpf_cnpj"), true}}},
        {QStringLiteral("itens"),
         QJsonArray{QJsonObject{{QStringLiteral("codigo"), QStringLiteral("0010")},
                                {QStringLiteral("descricao"), longa},
                                {QStringLiteral("unidade"), QStringLiteral("UN")},
                                {QStringLiteral("qtde"), 2.0},
                                {QStringLiteral("vr_unit"), 1234.5},
                                {QStringLiteral("vr_desc"), 12.34},
                                {QStringLiteral("vr_total"), 2456.66}},
                    QJsonObject{{QStringLiteral("codigo"), QStringLiteral(" 0020 ")},
                                {QStringLiteral("descricao"), QStringLiteral("PARAFUSO ")},
                                {QStringLiteral("unidade"), QStringLiteral("CX")},
                                {QStringLiteral("qtde"), 1.5},
                                {QStringLiteral("vr_unit"), 10.0},
                                {QStringLiteral("vr_desc"), 0.0},
                                {QStringLiteral("vr_total"), 15.0}}}}};
}

QString Gerar(IComprovante&& Comprovante) {
    QString t;
    Comprovante.GerarTexto(t);
    return t;
}

QString Linhas(const QStringList& L) { return L.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"); }

QString Rodar(const QString& Programa, const QStringList& Argumentos) {
    QProcess p;
    p.start(Programa, Argumentos);
    EXPECT_TRUE(p.waitForFinished(60000)) << qPrintable(Programa);
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString TextoDoPdf(const QString& Pdf) {
    return Rodar(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), Pdf, QStringLiteral("-")});
}

}  // namespace tst_uComprovantesDevolucao_impl

using namespace tst_uComprovantesDevolucao_impl;

// The whole credit voucher: the long line broken into its numbered first
// part and continuations padded to 56, the masked CPF, the balance line,
// the names centred under the signatures, two lines fed and the cut.
TEST(ComprovanteCreditoPorDevolucao, GeneratesTheGoldenText) {
    const QString esperado = Linhas({
        QStringLiteral("<fa><ac><n>FERRAGENS SAO JOAO</n>"),
        QStringLiteral("<fb>FERRAGENS SAO JOAO LTDA"),
        QStringLiteral("RUA DAS FLORES, 120"),
        QStringLiteral("CENTRO, CAMPINAS-SP"),
        QStringLiteral("CNPJ: 11222333000181 IE: 123456789110 "),
        Regua,
        QStringLiteral("<fa><ac><n>COMPROVANTE DE DEVOLUCAO/CREDITO</n><fb>"),
        Regua,
        QStringLiteral("<n>IDENTIFICACAO DO CLIENTE</n>"),
        QStringLiteral("Nome: 000010 - MARIA DA SILVA"),
        QStringLiteral("CPF/CNPJ: 529.***.***-25"),
        Regua,
        QStringLiteral("<n>DETALHAMENTO CREDITO</n>"),
        Regua,
        QStringLiteral("Número   : 000000042"),
        QStringLiteral("Valor    : 150,00      "),
        QStringLiteral("Saldo    : 1.234,50    "),
        Regua,
        QStringLiteral("<n>DETALHAMENTO DEVOLUCAO</n>"),
        Regua,
        QStringLiteral("Número   : 000000123"),
        QStringLiteral("Data     : 10/12/2026 14:30:05"),
        QStringLiteral("Valor    : 150,00      "),
        Regua,
        QStringLiteral("<n>ITENS DEVOLVIDOS</n>"),
        Regua,
        QStringLiteral("<ae><n>* |COD |DESC    |QTD | UN | VR UNIT | VR DESC | VR ITEM</n>"),
        Regua,
        QStringLiteral("001 0010 ABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFG"),
        QStringLiteral("HIJABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJABCDEFGHIJABC"),
        QStringLiteral("DEFGHIJABCDEFGHIJKLMNO                                  "),
        QStringLiteral("                 2,000 UN  1.234,50    12,34   2.456,66"),
        QStringLiteral("002 0020 PARAFUSO                                       "),
        QStringLiteral("                 1,500 CX     10,00     0,00      15,00"),
        Regua,
        QStringLiteral("<ac>9f86d081884c7d659a2feaa0c55ad015"),
        Regua,
        QString(), QString(), QString(), QString(),
        QStringLiteral("Ass Cliente   : ____________________________________"),
        QStringLiteral("                          MARIA DA SILVA           "),
        QStringLiteral("<ae>"),
        QString(), QString(), QString(),
        QStringLiteral("Ass Operador  : ____________________________________"),
        QStringLiteral("                            ANA BALCAO             "),
        QStringLiteral("<ae>"),
        Regua,
        QStringLiteral("Operador(a): ANA BALCAO"),
        QString(), QString(),
        QStringLiteral("<gui>"),
    });
    EXPECT_EQ(Gerar(TComprovanteCreditoPorDevolucao(DadosCredito(), Ajustes(2, true))), esperado);
}

// Each change of the data or settings changes its own lines and no other.
TEST(ComprovanteCreditoPorDevolucao, OptionsChangeOnlyTheirLines) {
    const QString base = Gerar(TComprovanteCreditoPorDevolucao(DadosCredito(), Ajustes(2, true)));
    const struct {
        const char* Caso;
        std::function<void(QJsonObject&)> Mudar;
        IConfigurationPtr Config;
        QString Antes, Depois;  // the part of the golden text that becomes another
    } casos[] = {
        {"no balance", [](QJsonObject& d) {
             QJsonObject c = d[QStringLiteral("config")].toObject();
             c[QStringLiteral("imprimir_saldo")] = false;
             d[QStringLiteral("config")] = c;
         }, Ajustes(2, true), QStringLiteral("Saldo    : 1.234,50    \r\n"), QString()},
        {"municipal registration", [](QJsonObject& d) { d[QStringLiteral("empresa")] = Empresa(QStringLiteral("998877")); },
         Ajustes(2, true), QStringLiteral("IE: 123456789110 \r\n"), QStringLiteral("IE: 123456789110 IM: 998877\r\n")},
        {"nothing fed, no cut", [](QJsonObject&) {}, Ajustes(0, false),
         QStringLiteral("Operador(a): ANA BALCAO\r\n\r\n\r\n<gui>\r\n"), QStringLiteral("Operador(a): ANA BALCAO\r\n")},
        {"CNPJ unmasked", [](QJsonObject& d) {
             QJsonObject c = d[QStringLiteral("cliente")].toObject();
             c[QStringLiteral("cpf_cnpj")] = QStringLiteral("11222333000181");
             d[QStringLiteral("cliente")] = c;
             QJsonObject f = d[QStringLiteral("config")].toObject();
             f[QStringLiteral("mascarar_cpf_cnpj")] = false;
             d[QStringLiteral("config")] = f;
         }, Ajustes(2, true), QStringLiteral("CPF/CNPJ: 529.***.***-25"), QStringLiteral("CPF/CNPJ: 11.222.333/0001-81")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        QJsonObject dados = DadosCredito();
        c.Mudar(dados);
        QString esperado = base;
        ASSERT_TRUE(esperado.contains(c.Antes));
        esperado.replace(c.Antes, c.Depois);
        EXPECT_EQ(Gerar(TComprovanteCreditoPorDevolucao(dados, c.Config)), esperado);
    }
}

TEST(ComprovanteCreditoPorDevolucao, FormatsTheCustomerDocument) {
    const struct {
        const char* Documento;
        bool Mascarar;
        const char* Impresso;
    } casos[] = {
        {"52998224725", false, "529.982.247-25"},
        {"52998224725", true, "529.***.***-25"},
        {"11222333000181", false, "11.222.333/0001-81"},
        {"11222333000181", true, "11.***.***/0001-81"},
        {"5299822472", false, "Não Informado"},
        {"", true, "Não Informado"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(FormatarDocumentoComprovante(QLatin1String(c.Documento), c.Mascarar), QString::fromUtf8(c.Impresso))
            << c.Documento << ' ' << c.Mascarar;
}

// A return without credit and a document without any member still give a
// voucher: zeros and blanks, never an error.
TEST(ComprovanteCreditoPorDevolucao, MissingDataPrintsAsZeroAndBlank) {
    const QString t = Gerar(TComprovanteCreditoPorDevolucao(QJsonObject(), Ajustes(0, false)));
    EXPECT_TRUE(t.contains(QStringLiteral("\r\nNúmero   : 000000000\r\nValor    : 0,00        \r\n")));
    EXPECT_TRUE(t.contains(QStringLiteral("\r\nCPF/CNPJ: Não Informado\r\n")));
    EXPECT_TRUE(t.endsWith(QStringLiteral("\r\nOperador(a): \r\n")));
}

TEST(ComprovanteRessarcimento, GeneratesTheGoldenText) {
    TRelogioFixo relogio(TDateTime(Momento(2026, 12, 15, 9, 45, 30)));
    SetClock(&relogio);
    const QJsonObject dados{
        {QStringLiteral("empresa"), Empresa()},
        {QStringLiteral("cgo"), 0},
        {QStringLiteral("numero"), 7},
        {QStringLiteral("caixa"), QJsonObject{{QStringLiteral("numero"), 0},
                                              {QStringLiteral("sessao"), 0},
                                              {QStringLiteral("operador"),
                                               QJsonObject{{QStringLiteral("nome"), QStringLiteral("ANA BALCAO")}}}}},
        {QStringLiteral("recebedor"), QJsonObject{{QStringLiteral("codigo"), 10},
                                                  {QStringLiteral("nome"), QStringLiteral("MARIA DA SILVA")},
                                                  {QStringLiteral("cpf_cnpj"), QStringLiteral("52998224725")}}},
        {QStringLiteral("ressarcimento"),
         QJsonObject{{QStringLiteral("numero"), 7},
                     {QStringLiteral("dh_lanc"), Momento(2026, 12, 14, 18, 0, 0)},
                     {QStringLiteral("valor"), 1234.5}}},
        {QStringLiteral("md5"), QString()}};
    const QString esperado = Linhas({
        QStringLiteral("<fa><ac><n>FERRAGENS SAO JOAO</n>"),
        QStringLiteral("<fb>FERRAGENS SAO JOAO LTDA"),
        QStringLiteral("RUA DAS FLORES, 120"),
        QStringLiteral("CENTRO, CAMPINAS-SP"),
        QStringLiteral("CNPJ: 11222333000181 IE: 123456789110 IM: "),
        Regua,
        QStringLiteral("<ae>15/12/2026 09:45:30             CGO: 000000 RES: 000007"),
        Regua,
        QStringLiteral("<fa><ac><n>COMPROVANTE DE RESSARCIMENTO</n><fb>"),
        Regua,
        QStringLiteral("<n>IDENTIFICACAO DO CLIENTE</n>"),
        QStringLiteral("Nome: 00010 - MARIA DA SILVA"),
        QStringLiteral("CPF/CNPJ: 529.982.247-25"),
        Regua,
        QStringLiteral("<n>DETALHAMENTO DO RESSARCIMENTO</n>"),
        QStringLiteral("No. Controle       : 000007"),
        QStringLiteral("Data Lancamento    : 14/12/2026"),
        QString(),
        QStringLiteral("Valor Total     (=):     1.234,50"),
        Regua,
        QStringLiteral("<n>DETALHAMENTO DO PAGAMENTO</n>"),
        QStringLiteral("Forma de Pagamento                                Valor"),
        QStringLiteral("Dinheiro                                       1.234,50"),
        QStringLiteral("<n>Total R$                                       1.234,50</n>"),
        Regua,
        QString(), QString(), QString(), QString(),
        QStringLiteral("Ass Recebedor : ____________________________________"),
        QString(),
        Regua,
        QStringLiteral("PDV: 000 Sessao: 000000"),
        QStringLiteral("Operador(a): ANA BALCAO"),
        QStringLiteral("15/12/2026 09:45:30                              "),
    });
    const QString gerado = Gerar(TComprovanteRessarcimento(dados, Ajustes(0, false)));
    SetClock(&QdTeste::Relogio());
    EXPECT_EQ(gerado, esperado);
}

// Copies go one after the other to the device; a device that fails asks
// whether to try again, naming it, and giving up returns false.
TEST(ImpressorComprovanteTermico, PrintsEachCopyAndAsksAfterAnError) {
    QdTeste::TPastaTemporaria pasta;
    auto config = std::make_shared<TConfiguration>();
    config->SetString(QStringLiteral("device.type"), QStringLiteral("FILE"));
    config->SetString(QStringLiteral("device.file.filename"), pasta.Arquivo(QStringLiteral("bobina.prn")));
    config->SetInteger(QStringLiteral("impressao_comprovante.QtdeVias"), 2);
    TImpressorComprovanteTermico termica(config);
    QStringList perguntas;
    termica.OnPergunta = [&perguntas](const QString& Texto, const QString&, int) {
        perguntas << Texto;
        return IDNO;
    };
    EXPECT_FALSE(termica.Imprimir(QString()));
    ASSERT_TRUE(termica.Imprimir(QStringLiteral("<n>COMPROVANTE DE RESSARCIMENTO</n>\r\n")));
    QFile bobina(pasta.Arquivo(QStringLiteral("bobina.prn")));
    ASSERT_TRUE(bobina.open(QIODevice::ReadOnly));
    EXPECT_EQ(bobina.readAll().count("COMPROVANTE DE RESSARCIMENTO"), 2);
    EXPECT_TRUE(perguntas.isEmpty());

    const QString inexistente = pasta.Arquivo(QStringLiteral("sem/pasta/bobina.prn"));
    config->SetString(QStringLiteral("device.file.filename"), inexistente);
    EXPECT_FALSE(termica.Imprimir(QStringLiteral("COMPROVANTE\r\n")));
    ASSERT_EQ(perguntas.size(), 1);
    EXPECT_TRUE(perguntas[0].startsWith(QStringLiteral("Ocorreu um erro imprimindo o comprovante em FILE:") + inexistente))
        << qPrintable(perguntas[0]);
    EXPECT_TRUE(perguntas[0].endsWith(QStringLiteral("\r\n\r\nDeseja tentar novamente?")));
}

// A saved return of the fixture: 150,00 of customer 10's credit came from
// it (movement 42, balance now 300,00), written in ANA BALCAO's session,
// with two lines of the sale.
class TComprovanteDevolucaoTest : public TBancoCreditosDevolucao {
protected:
    TComprovanteDevolucaoTest() {
        Executar(QStringLiteral("insert into mon_attachments (mon_attachment_id, mon_username, cod_empresa, "
                                "cod_usuario) values (900, 'ANA BALCAO', '1', '1')"));
        Executar(QStringLiteral("insert into devolucoes (id, acodempresa, numero, dh_emissao, cliente_id, status, "
                                "valor, md5, attachment_id) values (70, '1', 123, '2026-12-10 14:30:05', 10, 'B', "
                                "150, 'c0ffee', 900)"));
        Executar(QStringLiteral("insert into devolucoes_items (id, devolucao_id, acodproduto, nqtde, npreco, "
                                "npercdesc, nota_id) values (71, 70, '0010', 2, 80, 10, 500)"));
        Executar(QStringLiteral("insert into devolucoes_items (id, devolucao_id, acodproduto, nqtde, npreco, "
                                "npercdesc, nota_id) values (72, 70, '0020', 1, 6, 0, 500)"));
        Executar(QStringLiteral("update creditos set vr_saldo = 300, vr_ressarcivel = 300 where id = 5"));
        Executar(QStringLiteral("insert into creditos_lanc (id, credito_id, devolucao_id, cod_op, acodempresa, "
                                "dh_lanc, valor, vr_ressarcivel) values (42, 5, 70, '00', '1', "
                                "'2026-12-10 14:30:05', 150, 150)"));
    }
};

TEST_F(TComprovanteDevolucaoTest, DocumentCarriesTheReturnItsCreditAndLines) {
    const QJsonObject d = DadosCreditoPorDevolucao(TDBContext::Compartilhado(), 70, true, false);
    const auto em = [&d](const char* Objeto, const char* Chave) {
        return d.value(QLatin1String(Objeto)).toObject().value(QLatin1String(Chave));
    };
    EXPECT_EQ(em("credito", "numero").toInt(), 42);
    EXPECT_DOUBLE_EQ(em("credito", "valor").toDouble(), 150);
    EXPECT_DOUBLE_EQ(em("credito", "saldo").toDouble(), 300);
    EXPECT_EQ(em("cliente", "cpf_cnpj").toString(), QStringLiteral("52998224725"));
    EXPECT_EQ(em("operador", "nome").toString(), QStringLiteral("ANA BALCAO"));
    EXPECT_EQ(em("devolucao", "numero").toInt(), 123);
    EXPECT_EQ(d[QStringLiteral("md5")].toString(), QStringLiteral("c0ffee"));
    const QJsonArray itens = d[QStringLiteral("itens")].toArray();
    ASSERT_EQ(itens.size(), 2);
    // 2 x 80,00 less 10 %: 16,00 off, 144,00 for the line.
    EXPECT_DOUBLE_EQ(itens[0].toObject().value(QStringLiteral("vr_desc")).toDouble(), 16);
    EXPECT_DOUBLE_EQ(itens[0].toObject().value(QStringLiteral("vr_total")).toDouble(), 144);
    EXPECT_EQ(itens[1].toObject().value(QStringLiteral("unidade")).toString(), QStringLiteral("UN"));
}

TEST_F(TComprovanteDevolucaoTest, AReturnWithoutCreditGivesZeroCredit) {
    Executar(QStringLiteral("delete from creditos_lanc where devolucao_id = 70"));
    const QJsonObject d = DadosCreditoPorDevolucao(TDBContext::Compartilhado(), 70, true, false);
    const QJsonObject credito = d.value(QStringLiteral("credito")).toObject();
    EXPECT_EQ(credito.value(QStringLiteral("numero")).toInt(), 0);
    EXPECT_DOUBLE_EQ(credito.value(QStringLiteral("saldo")).toDouble(), 0);
    // The customer is still named by its CPF, punctuated as the registry may keep it.
    EXPECT_EQ(d.value(QStringLiteral("cliente")).toObject().value(QStringLiteral("cpf_cnpj")).toString(),
              QStringLiteral("52998224725"));
    Executar(QStringLiteral("update cliente set acpf = '529.982.247-25' where acodcliente = 10"));
    EXPECT_EQ(DadosCreditoPorDevolucao(TDBContext::Compartilhado(), 70, true, false)
                  .value(QStringLiteral("cliente")).toObject().value(QStringLiteral("cpf_cnpj")).toString(),
              QStringLiteral("52998224725"));
}


// The operator is told where the voucher went, and what did not go: the PDF
// in the user's hidden folder is named whole, never left to be found.
TEST(ResumoComprovante, NamesThePdfAndTheMailOrWhatFailed) {
    const struct {
        bool Pdf, Email;
        const char* Arquivo;
        bool Enviado;
        const char* Resumo;
    } casos[] = {
        {false, false, "", false, ""},
        {true, false, "/home/ana/.local/share/Quindora/extratos/devolucao_000000007.pdf", false,
         "Comprovante gravado em PDF: /home/ana/.local/share/Quindora/extratos/devolucao_000000007.pdf"},
        {true, false, "", false, "O comprovante não foi gravado em PDF."},
        {true, true, "/tmp/d.pdf", true, "Comprovante gravado em PDF: /tmp/d.pdf\r\n"
                                         "Comprovante enviado por e-mail para maria@exemplo.com.br."},
        {false, true, "/tmp/d.pdf", false,
         "O comprovante não foi enviado por e-mail: informe o destinatário e a conta de e-mail geral da empresa "
         "(servidor SMTP) nas configurações."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Resumo);
        TDestinoComprovante d;
        d.Pdf = c.Pdf;
        d.EnviarEmail = c.Email;
        d.Email = QStringLiteral(" maria@exemplo.com.br ");
        TComprovanteEmitido e;
        e.ArquivoPdf = QString::fromUtf8(c.Arquivo);
        e.EmailEnviado = c.Enviado;
        EXPECT_EQ(uComprovantesDevolucao::ResumoComprovante(d, e), QString::fromUtf8(c.Resumo));
    }
}
