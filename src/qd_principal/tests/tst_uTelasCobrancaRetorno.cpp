// The bank return files on the demo database: a Banco do Brasil CNAB 240 and
// an Itaú CNAB 400 return, written field by field as the banks' layouts
// publish them, settle the demo's open boletos once; a file of another
// account, agreement, bank or beneficiary is refused before anything is
// written; the reading dialog opens from its action. The cash-flow reports
// of the same hub file, on the demo's December.
#include "BaixasRetorno.h"
#include "HubDemo.h"
#include "RetornosCnab.h"

#include <Classes.h>
#include <CustomEdit.h>
#include <KitBoleto.h>
#include <KitBoletoRegistro.h>
#include <QdFotos.h>
#include <dmEmpresas.h>
#include <DateUtils.h>
#include <fmDlgLeituraArqRetorno.h>
#include <fmDlgParamRelFluxoCaixa.h>
#include <repFluxoCaixa.h>
#include <uLeituraArqRetorno.h>
#include <uRemessaCobranca.h>
#include <ztButton.h>

#include <Math.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <utility>

namespace tst_uTelasCobrancaRetorno_impl {

using namespace RetornosCnab;

class TRetornoCobrancaTest : public THubDemo {
protected:
    QString Cnpj() const { return EmpresaAtual->GetCGC().remove(QRegularExpression(QStringLiteral("\\D"))); }
    QString Gravar(const QByteArray& Bytes, const QString& Nome = QStringLiteral("retorno.ret")) {
        const QString caminho = Pasta.Arquivo(Nome);
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Bytes);
        return caminho;
    }
    // What the reading may change: the demo boletos, every account balance
    // and the return log.
    QString Estado() {
        return Linhas(QStringLiteral("select id, status, valor_pago, conta_id from contasreceber where id between "
                                     "28701 and 28706 order by id")) +
               u'#' + Linhas(QStringLiteral("select id, saldo from contas order by id")) + u'#' +
               Linhas(QStringLiteral("select count(*) from arquivos_retorno"));
    }
    // The demo boletos open, the company account at 12.500,00 and no file read.
    void Reabrir() {
        Executar(QStringLiteral("update contasreceber set status = 'A', valor_pago = 0, conta_id = null, data_pgto = "
                                "null where id between 28701 and 28706"));
        Executar(QStringLiteral("update contas set saldo = 12500 where id = 5"));
        Executar(QStringLiteral("delete from arquivos_retorno"));
    }
    QString Saldo(int Conta) {
        return Linhas(QStringLiteral("select saldo from contas where id = :id"), {{QStringLiteral("id"), Conta}});
    }
    int Ler(const QString& Caminho, QStringList* Log = nullptr) {
        TLeituraArqRetorno leitura;
        leitura.OnLog = [Log](const QString& Linha) {
            if (Log) *Log << Linha;
        };
        const QString titulo = QStringLiteral("Ler %1 (%2)").arg(++FLeituras).arg(QFileInfo(Caminho).fileName());
        try {
            const int baixados = leitura.Ler(Caminho, 5);
            Baixas.Registrar(titulo + QStringLiteral(": %1 baixados").arg(baixados));
            return baixados;
        } catch (const Exception& e) {
            Baixas.Registrar(titulo + QStringLiteral(": ") + e.Message());
            throw;
        }
    }
    // What the dialog's readings wrote too.
    void TearDown() override { Baixas.RegistrarTudo(QStringLiteral("fim")); }
    TBaixasRetorno Baixas{[this](const QString& Sql) { return Consultar(Sql); },
                          {QStringLiteral("ARQUIVOS_RETORNO"), QStringLiteral("ARQUIVOS_RETORNO_TITULOS"),
                           QStringLiteral("CONTASRECEBER"), QStringLiteral("CONTAS"), QStringLiteral("HISTORICOCONTAS"),
                           QStringLiteral("LOG_SYS")}};
    int FLeituras = 0;
    static QString Erro(const std::function<void()>& F) {
        try {
            F();
        } catch (const Exception& e) {
            return e.Message();
        }
        return {};
    }
};

}  // namespace tst_uTelasCobrancaRetorno_impl

using namespace tst_uTelasCobrancaRetorno_impl;

// Each layout settles its three boletos: the title carries what was paid
// and the company account (5) moves by what the bank credits, paid less its
// fee; the customer's account by the principal, paid less the interest. The
// same file read again, or another file repeating the titles, settles nothing.
TEST_F(TRetornoCobrancaTest, EachLayoutSettlesItsThreeTitlesOnce) {
    const struct {
        const char* Nome;
        std::function<QByteArray(int)> Arquivo;  // the file, by its sequence number
        QString Titulos;
        const char* SaldoEmpresa;
        const char* SaldoCliente2;  // MARIA APARECIDA (account 15600)
    } casos[] = {
        {"CNAB 240 BB",
         [this](int Seq) {
             return RetornoBB240(Cnpj(), QStringLiteral("1234567"),
                                 {{"18101", 50000, 51250, 1250, 350}, {"18102", 32000, 32000, 0, 350},
                                  {"18103", 27550, 28100, 550, 350}},
                                 Seq);
         },
         QStringLiteral("28701:B:512,5:5;28702:B:320:5;28703:B:281:5;28704:A:0:;28705:A:0:;28706:A:0:"),
         // 12.500,00 + 512,50 + 320,00 + 281,00 - 3 × 3,50
         "13603", "198,9"},
        {"CNAB 400 Itaú",
         [this](int Seq) {
             QByteArray a = RetornoItau400(Cnpj(), QStringLiteral("567890"),
                                           {{"00028704", 41000, 41820, 820, 250}, {"00028705", 19890, 19890, 0, 250},
                                            {"00028706", 125000, 127500, 2500, 250}});
             // Another day's file: the header's file number.
             a.replace(108, 5, Campo(Seq, 5).toLatin1());
             return a;
         },
         QStringLiteral("28701:A:0:;28702:A:0:;28703:A:0:;28704:B:418,2:5;28705:B:198,9:5;28706:B:1275:5"),
         "14384,6", "775,5"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        Executar(QStringLiteral("update contasreceber set status = 'A', valor_pago = 0, conta_id = null, data_pgto = "
                                "null where id between 28701 and 28706"));
        Executar(QStringLiteral("update contas set saldo = 12500 where id = 5"));
        Executar(QStringLiteral("update contas set saldo = iif(id = 8, 1980, 974.4) where id in (8, 15600)"));
        Executar(QStringLiteral("delete from arquivos_retorno"));
        const QString arquivo = Gravar(c.Arquivo(1));
        QStringList log;
        EXPECT_EQ(Ler(arquivo, &log), 3);
        EXPECT_EQ(log.filter(QStringLiteral("Título baixado com sucesso")).size(), 3) << log.join(u'\n').toStdString();
        EXPECT_EQ(log.last(), QStringLiteral("Arquivo lido com sucesso"));
        EXPECT_EQ(Linhas(QStringLiteral("select id, status, valor_pago, conta_id from contasreceber where id between "
                                        "28701 and 28706 order by id")),
                  c.Titulos);
        EXPECT_EQ(Saldo(5), QString::fromLatin1(c.SaldoEmpresa));
        EXPECT_EQ(Saldo(15600), QString::fromLatin1(c.SaldoCliente2));
        EXPECT_EQ(Linhas(QStringLiteral("select qtde_titulos, qtde_baixados, cod_banco from arquivos_retorno")),
                  QStringLiteral("3:3:") + QString::fromLatin1(c.Nome[5] == u'2' ? "001" : "341"));

        const QString antes = Estado();
        EXPECT_TRUE(Erro([&] { Ler(arquivo); }).startsWith(QString::fromUtf8("Arquivo de retorno já processado em ")));
        const QString outro = Gravar(c.Arquivo(2), QStringLiteral("retorno2.ret"));
        log.clear();
        EXPECT_EQ(Ler(outro, &log), 0);
        EXPECT_EQ(log.filter(QString::fromUtf8("já processado em")).size(), 3) << log.join(u'\n').toStdString();
        EXPECT_EQ(Linhas(QStringLiteral("select id, status, valor_pago, conta_id from contasreceber where id between "
                                        "28701 and 28706 order by id")),
                  c.Titulos);
        EXPECT_EQ(Linhas(QStringLiteral("select id, saldo from contas order by id")),
                  antes.section(u'#', 1, 1));
    }
}

// The return file the demo ships (db/demo/retorno-bb-cnab240.ret, for a
// newcomer to try the reading): the layout's counts and total hold, decoded
// field by field here, and it settles the demo agent's three open boletos,
// the company account moving by what the bank credits (paid less its fee):
// 512,50 + 320,00 + 281,00 - 3 × 3,50 = 1.103,00.
TEST_F(TRetornoCobrancaTest, TheDemosReturnFileSettlesTheDemosBancoDoBrasilBoletos) {
    const QString arquivo = qEnvironmentVariable("QD_SOURCE_DIR") + QStringLiteral("/db/demo/retorno-bb-cnab240.ret");
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << arquivo.toStdString();
    const QStringList linhas = QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(linhas.size(), 10);
    qint64 soma = 0;
    int titulos = 0, noLote = 0;
    for (const QString& l : linhas) {
        ASSERT_EQ(l.size(), 240);
        if (l.mid(3, 4) == u"0001") ++noLote;
        if (l.mid(7, 1) == u"3" && l.mid(13, 1) == u"T") {
            ++titulos;
            soma += l.mid(81, 15).toLongLong();
        }
    }
    const QString lote = linhas.at(8), fim = linhas.at(9);
    EXPECT_EQ(lote.mid(7, 1), QStringLiteral("5"));
    EXPECT_EQ(lote.mid(17, 6).toInt(), noLote);
    EXPECT_EQ(lote.mid(23, 6).toInt(), titulos);
    EXPECT_EQ(lote.mid(29, 17).toLongLong(), soma);
    EXPECT_EQ(fim.mid(7, 1), QStringLiteral("9"));
    EXPECT_EQ(fim.mid(17, 6).toInt(), 1);
    EXPECT_EQ(fim.mid(23, 6).toInt(), linhas.size());
    EXPECT_EQ(linhas.at(0).mid(18, 14), Cnpj());

    const qint64 antes = Linhas(QStringLiteral("select cast(saldo * 100 as bigint) from contas where id = 5")).toLongLong();
    QStringList log;
    EXPECT_EQ(Ler(arquivo, &log), 3);
    EXPECT_EQ(log.filter(QStringLiteral("Título baixado com sucesso")).size(), 3) << log.join(u'\n').toStdString();
    EXPECT_EQ(Linhas(QStringLiteral("select id, status, valor_pago, conta_id from contasreceber where id between "
                                    "28701 and 28703 order by id")),
              QStringLiteral("28701:B:512,5:5;28702:B:320:5;28703:B:281:5"));
    EXPECT_EQ(Linhas(QStringLiteral("select cast(saldo * 100 as bigint) from contas where id = 5")).toLongLong(),
              antes + 110300);
}

// An occurrence the bank's layout does not know and an own number of no
// title are listed; only the known payment is applied.
TEST_F(TRetornoCobrancaTest, UnknownOccurrenceIsListedNotApplied) {
    QStringList log;
    EXPECT_EQ(Ler(Gravar(RetornoBB240(Cnpj(), QStringLiteral("1234567"),
                                      {{"18101", 50000, 50000, 0, 0, 99}, {"99999", 1000, 1000, 0, 0},
                                       {"18102", 32000, 32000, 0, 0}})),
                  &log),
              1);
    EXPECT_EQ(log.mid(1, 3),
              QStringList({QString::fromUtf8("Ocorrência não reconhecida; título não baixado. Nosso número: 0000018101"),
                           QString::fromUtf8("Título não encontrado. Nosso número: 0000099999"),
                           QString::fromUtf8("Título baixado com sucesso. Nosso número: 0000018102")}));
    EXPECT_EQ(Linhas(QStringLiteral("select id, status from contasreceber where id in (28701, 28702) order by id")),
              QStringLiteral("28701:A;28702:B"));
}

// A title the file pays but that is no longer open (settled by hand,
// cancelled) is listed and left as it is; the others of the file settle.
TEST_F(TRetornoCobrancaTest, ATitleNoLongerOpenIsListedNotSettled) {
    Executar(QStringLiteral("update contasreceber set status = 'C' where id = 28701"));
    QStringList log;
    EXPECT_EQ(Ler(Gravar(RetornoBB240(Cnpj(), QStringLiteral("1234567"),
                                      {{"18101", 50000, 50000, 0, 0}, {"18102", 32000, 32000, 0, 0}})),
                  &log),
              1);
    EXPECT_EQ(log.mid(1, 2),
              QStringList({QString::fromUtf8("Título não está em aberto (status C); não foi baixado. Nosso número: "
                                             "0000018101"),
                           QString::fromUtf8("Título baixado com sucesso. Nosso número: 0000018102")}));
    EXPECT_EQ(Linhas(QStringLiteral("select id, status, valor_pago from contasreceber where id in (28701, 28702) "
                                    "order by id")),
              QStringLiteral("28701:C:0;28702:B:320"));
    EXPECT_EQ(Linhas(QStringLiteral("select contasreceber_id from arquivos_retorno_titulos")), QStringLiteral("28702"));
}

// The money goes only to an account of the company's own: none, another
// company's or a customer's is refused before anything is written.
TEST_F(TRetornoCobrancaTest, OnlyAnAccountOfTheCompanysOwnTakesTheFile) {
    const int outraEmpresa = Linhas(QStringLiteral("select min(id) from contas where acodempresa <> '1' and "
                                                   "cliente_id is null and fornecedor_id is null")).toInt();
    const int doCliente = Linhas(QStringLiteral("select min(id) from contas where acodempresa = '1' and "
                                                "cliente_id is not null")).toInt();
    ASSERT_GT(outraEmpresa, 0);
    ASSERT_GT(doCliente, 0);
    const QString arquivo = Gravar(RetornoBB240(Cnpj(), QStringLiteral("1234567"), {{"18101", 50000, 50000, 0, 0}}));
    for (const int conta : {0, 999999, outraEmpresa, doCliente}) {
        SCOPED_TRACE(conta);
        const QString antes = Estado();
        TLeituraArqRetorno leitura;
        EXPECT_EQ(Erro([&] { leitura.Ler(arquivo, conta); }),
                  QString::fromUtf8("A conta da empresa não foi informada. Verifique e tente novamente"));
        EXPECT_EQ(Estado(), antes);
    }
}

// A line's own number names a title only when it is digits alone within
// the integer the titles keep it as.
TEST(TLeituraArqRetornoNossoNumeroTest, OnlyDigitsWithinAnIntegerNameATitle) {
    const struct {
        const char* Numero;
        bool Titulo;
    } casos[] = {{"18101", true},       {"0000018101", true}, {"0", true},           {"2147483647", true},
                 {"2147483648", false}, {"18A01", false},     {"-1", false},         {"+1", false},
                 {" 1", false},         {"", false},          {"1.5", false},        {"99999999999999999999", false}};
    for (const auto& c : casos)
        EXPECT_EQ(TLeituraArqRetorno::NossoNumeroDeTitulo(QString::fromLatin1(c.Numero)), c.Titulo) << c.Numero;
}

// The bank's payment of a title sent twice in one file settles it once, and
// the log tells of the repeat rather than of a file read before.
TEST_F(TRetornoCobrancaTest, APaymentRepeatedInTheFileSettlesOnce) {
    QStringList log;
    EXPECT_EQ(Ler(Gravar(RetornoBB240(Cnpj(), QStringLiteral("1234567"),
                                      {{"18101", 50000, 50000, 0, 0}, {"18101", 50000, 50000, 0, 0}})),
                  &log),
              1);
    EXPECT_EQ(log.filter(QStringLiteral("mais de uma vez")).size(), 1) << log.join(u'\n').toStdString();
    EXPECT_TRUE(log.filter(QString::fromUtf8("já processado")).isEmpty()) << log.join(u'\n').toStdString();
    EXPECT_EQ(Linhas(QStringLiteral("select status, valor_pago from contasreceber where id = 28701")),
              QStringLiteral("B:500"));
}

// A file that is not the company's, or fails half-way, leaves everything as
// it was and no mark of having been read.
TEST_F(TRetornoCobrancaTest, AForeignOrFailingFileChangesNothing) {
    const QList<TTituloArquivo> bb = {{"18101", 50000, 50000, 0, 0}, {"18102", 32000, 32000, 0, 0}};
    const struct {
        const char* Caso;
        std::function<QByteArray()> Arquivo;
        const char* Preparo;
        const char* Mensagem;
    } casos[] = {
        {"another agreement", [&] { return RetornoBB240(Cnpj(), QStringLiteral("7654321"), bb); }, nullptr,
         "Linha 1 do arquivo de retorno retorno.ret: os campos do beneficiário no header, lidos como o banco 001 "
         "os grava (agência \"3358\", conta \"0000000123456\", convênio \"7654321\""},
        {"the branch's account", [&] { return RetornoItau400(Cnpj(), QStringLiteral("678901"), {}); }, nullptr,
         "Linha 1 do arquivo de retorno retorno.ret: os campos do beneficiário no header, lidos como o banco 341 "
         "os grava"},
        {"another beneficiary", [&] { return RetornoBB240(QStringLiteral("11444777000161"), QStringLiteral("1234567"), bb); },
         nullptr, "O arquivo de retorno é de outro beneficiário (CNPJ/CPF 11444777000161)"},
        {"a bank without agent",
         [&] { return RetornoItau400(Cnpj(), QStringLiteral("567890"), {{"00028704", 41000, 41000, 0, 0}}); },
         "delete from agentes_cobranca where cod_banco = '341' and acodempresa = '1'",
         "O arquivo de retorno é do banco 341, e a empresa não tem agente de cobrança desse banco"},
        // The second title paid on no day: never settled as paid today.
        {"a payment without its date",
         [&] {
             QByteArray a = RetornoItau400(Cnpj(), QStringLiteral("567890"),
                                           {{"00028704", 41000, 41000, 0, 0}, {"00028705", 19890, 19890, 0, 0}});
             a.replace(2 * 402 + 110, 6, "000000");
             return a;
         },
         nullptr,
         "O arquivo de retorno retorno.ret traz o 2º título (nosso número 00028705) pago sem a Data da Ocorrência. "
         "Nenhum título foi baixado."},
        // The second title's customer (3) has lost its account after the first was settled.
        {"a customer without account", [&] { return RetornoBB240(Cnpj(), QStringLiteral("1234567"), bb); },
         "update contas set cliente_id = null where id = 8",
         "A conta do cliente não foi localizada. Verifique e tente novamente: (Cód. Cliente: 3)"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        if (c.Preparo) Executar(QString::fromUtf8(c.Preparo));
        const QString antes = Estado();
        const QString arquivo = Gravar(c.Arquivo());
        const QString erro = Erro([&] { Ler(arquivo); });
        EXPECT_TRUE(erro.startsWith(QString::fromUtf8(c.Mensagem))) << erro.toStdString();
        EXPECT_EQ(Estado(), antes);
    }
    EXPECT_EQ(Erro([&] { Ler(Pasta.Arquivo(QStringLiteral("nenhum.ret"))); }),
              QString::fromUtf8("Arquivo não encontrado: ") + Pasta.Arquivo(QStringLiteral("nenhum.ret")));
}

// "Ler arquivo de Retorno do Banco" opens the dialog; "Ler" waits for a file
// and an account, reads, logs and keeps the dialog open.
TEST_F(TRetornoCobrancaTest, DialogReadsFromTheHubAction) {
    const QString arquivo = Gravar(RetornoItau400(Cnpj(), QStringLiteral("567890"),
                                                  {{"00028704", 41000, 41820, 820, 250}}));
    const double antes = Saldo(5).replace(u',', u'.').toDouble();
    QdTeste::TModalRoteirizado modal;
    modal.Esperar([&](TForm& Form) {
        auto& d = dynamic_cast<TfrmDlgLeituraArqRetorno&>(Form);
        EXPECT_FALSE(d.btnOk->isEnabled());
        d.edtArqRetorno->SetText(arquivo);
        EXPECT_FALSE(d.btnOk->isEnabled());
        d.dlcbContas->setCurrentIndex(d.dlcbContas->findData(5));
        EXPECT_TRUE(d.btnOk->isEnabled());
        d.btnOk->click();
        const QString log = d.memLog->toPlainText();
        EXPECT_TRUE(log.contains(QString::fromUtf8("Título baixado com sucesso. Nosso número: 00028704"))) << log.toStdString();
        EXPECT_TRUE(log.endsWith(QStringLiteral("Arquivo lido com sucesso")));
        // 418,20 paid less the fee of 2,50.
        const QString saldo = FormatFloat(QStringLiteral("###,###,##0.00"), antes + 415.70);
        EXPECT_TRUE(d.dlcbContas->currentText().endsWith(saldo)) << d.dlcbContas->currentText().toStdString();
        FotografarWidget(d, QStringLiteral("demo_dlg_leitura_arq_retorno"));
        return int(mrCancel);
    });
    TAction* a = MainFormController->Acao(QStringLiteral("actAbrirLeituraArqRetornoBanco"));
    a->SetVisible(true);
    a->SetEnabled(true);
    ASSERT_TRUE(a->Execute());
    EXPECT_EQ(modal.Executados(), 1);
    EXPECT_EQ(Linhas(QStringLiteral("select status from contasreceber where id = 28704")), QStringLiteral("B"));
}

// The cash flow of December on the demo: both kinds end at the initial
// balance plus what the open receivables bring and the open payables take,
// as a plain query of the titles sums them, titles due on the last day
// included; the report is written to PDF.
TEST_F(TRetornoCobrancaTest, CashFlowEndsAtThePlainQuerysBalance) {
    const TDateTime ini = EncodeDate(2026, 12, 1), fin = EncodeDate(2026, 12, 31);
    EXPECT_EQ(FormatDateTime(QStringLiteral("hh:nn:ss.zzz"),
                             FromQDateTime(TFluxoCaixa::Parametros(ini, fin).value(QStringLiteral("dt_fin")).toDateTime())),
              QStringLiteral("23:59:59.999"));
    const QString esperado = Linhas(QStringLiteral(
        "select 1000 + coalesce((select sum(valor_nominal - coalesce(vr_abatimento, 0) - coalesce(desconto, 0)) from "
        "contasreceber where acodempresa = '1' and status = 'A' and data_vencto_real between '2026-12-01' and "
        "'2026-12-31'), 0) - coalesce((select sum(valor_nominal - coalesce(vr_abatimento, 0) - coalesce(desconto, 0)) "
        "from contaspagar where acodempresa = '1' and status = 'A' and data_vencto between '2026-12-01' and "
        "'2026-12-31'), 0) from rdb$database"));
    for (const TTipoFluxoCaixa tipo : {TTipoFluxoCaixa::Analitico, TTipoFluxoCaixa::Sintetico}) {
        TqrFluxoCaixa r(tipo, Currency(1000), ini, fin);
        const QString pdf = Pasta.Arquivo(QStringLiteral("fluxo%1.pdf").arg(int(tipo)));
        r.Mostrar(pdf);
        EXPECT_GT(QFileInfo(pdf).size(), 1000);
        EXPECT_EQ(QString::number(r.Saldo().ToDouble(), 'f', 2).replace(u'.', u','),
                  QString::number(QString(esperado).replace(u',', u'.').toDouble(), 'f', 2).replace(u'.', u','));
        if (!qEnvironmentVariableIsEmpty("QD_FOTOS")) QFile::copy(pdf, qEnvironmentVariable("QD_FOTOS") + QStringLiteral("/demo_fluxo_caixa_%1.pdf").arg(int(tipo)));
    }
    // The demo's December has receivables: the flow is not just the initial balance.
    EXPECT_NE(esperado, QStringLiteral("1000"));
}

// "Fluxo de Caixa" asks its parameters in the dialog; cancelled, nothing runs.
TEST_F(TRetornoCobrancaTest, CashFlowDialogOpensFromTheHub) {
    QdTeste::TModalRoteirizado modal;
    modal.Esperar([](TForm& Form) {
        auto& d = dynamic_cast<TfrmDlgParamRelFluxoCaixa&>(Form);
        EXPECT_EQ(d.cboTipo->currentText(), QString::fromUtf8("Analítico"));
        EXPECT_EQ(d.cboTipo->count(), 2);
        FotografarWidget(d, QStringLiteral("demo_dlg_param_fluxo_caixa"));
        return int(mrCancel);
    });
    TAction* a = MainFormController->Acao(QStringLiteral("actRelFluxoCaixa"));
    a->SetVisible(true);
    a->SetEnabled(true);
    ASSERT_TRUE(a->Execute());
    EXPECT_EQ(modal.Executados(), 1);
}

// A title's payment twice in one file: the same record sent again settles
// once; the same own number and occurrence with another paid value is a
// second payment or another title of the number, and the file is refused
// naming both lines, nothing settled, rather than one of them read.
TEST_F(TRetornoCobrancaTest, ATitleRepeatedWithOtherValuesIsRefusedNamingBothLines) {
    const struct {
        const char* Caso;
        std::function<QByteArray()> Arquivo;
        int Baixados;        // -1: refused
        const char* Titulos;  // status and paid value of 28701 and 28704
        const char* SaldoEmpresa;
        const char* Mensagem;
    } casos[] = {
        {"CNAB 240 BB, the same record twice",
         [&] { return RetornoBB240(Cnpj(), QStringLiteral("1234567"), {{"18101", 50000, 50000, 0, 350}, {"18101", 50000, 50000, 0, 350}}); },
         1, "28701:B:500;28704:A:0", "12996,5", nullptr},
        {"CNAB 400 Itaú, the same record twice",
         [&] { return RetornoItau400(Cnpj(), QStringLiteral("567890"), {{"00028704", 41000, 41000, 0, 250}, {"00028704", 41000, 41000, 0, 250}}); },
         1, "28701:A:0;28704:B:410", "12907,5", nullptr},
        // 500,00 and then 510,00 paid: the U segments part at 89 (the paid value).
        {"CNAB 240 BB, another paid value",
         [&] { return RetornoBB240(Cnpj(), QStringLiteral("1234567"), {{"18101", 50000, 50000, 0, 350}, {"18101", 50000, 51000, 0, 350}}); },
         -1, "28701:A:0;28704:A:0", "12500",
         "Linha 5 do arquivo de retorno %1: o título de nosso número 0000018101 vem com a mesma ocorrência "
         "\"06 – Liquidação\" da linha 3, mas com valores diferentes (linha 6, coluna 89)"},
        {"CNAB 400 Itaú, another paid value",
         [&] { return RetornoItau400(Cnpj(), QStringLiteral("567890"), {{"00028704", 41000, 41000, 0, 250}, {"00028704", 41000, 42000, 0, 250}}); },
         -1, "28701:A:0;28704:A:0", "12500",
         "Linha 3 do arquivo de retorno %1: o título de nosso número 00028704 vem com a mesma ocorrência"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Reabrir();
        const QString arquivo = Gravar(c.Arquivo());
        QStringList log;
        const QString erro = Erro([&] {
            const int baixados = Ler(arquivo, &log);
            EXPECT_EQ(baixados, c.Baixados) << log.join(u'\n').toStdString();
        });
        if (c.Mensagem) {
            EXPECT_TRUE(erro.startsWith(QString::fromUtf8(c.Mensagem).arg(arquivo)))
                << erro.toStdString();
            EXPECT_EQ(Linhas(QStringLiteral("select count(*) from arquivos_retorno")), QStringLiteral("0"));
        } else {
            EXPECT_EQ(erro, QString()) << erro.toStdString();
            EXPECT_EQ(log.filter(QStringLiteral("mais de uma vez")).size(), 1) << log.join(u'\n').toStdString();
        }
        EXPECT_EQ(Linhas(QStringLiteral("select id, status, valor_pago from contasreceber where id in (28701, 28704) "
                                        "order by id")),
                  QString::fromLatin1(c.Titulos));
        EXPECT_EQ(Saldo(5), QString::fromLatin1(c.SaldoEmpresa));
    }
}

// An own number names one title of its agent. The table refuses a second
// one; a database that already holds two keeps them, lists them, and a
// return naming the number is refused at its line with both titles named.
// A title of the number with no agent gives way to the agent's own.
TEST_F(TRetornoCobrancaTest, AnOwnNumberOfTwoTitlesOfOneAgentRefusesItsLine) {
    // 18101 is 28701's, of agent 1.
    QString recusa;
    try {
        Executar(QStringLiteral("update contasreceber set nosso_numero = '0018101' where id = 28702"));
    } catch (const std::exception& e) {
        recusa = QString::fromUtf8(e.what());
    }
    EXPECT_TRUE(recusa.contains(QString::fromUtf8("já é do título 28701 deste agente de cobrança")))
        << recusa.toStdString();
    EXPECT_EQ(Linhas(QStringLiteral("select nosso_numero from contasreceber where id = 28702")), QStringLiteral("18102"));
    // Another agent's number is free.
    Executar(QStringLiteral("update contasreceber set nosso_numero = '18101' where id = 28704"));
    Executar(QStringLiteral("update contasreceber set nosso_numero = '00028704' where id = 28704"));
    EXPECT_EQ(Linhas(QStringLiteral("select count(*) from nosso_numero_repetido")), QStringLiteral("0"));

    // A database from before the rule.
    Executar(QStringLiteral("alter trigger CONTASRECEBER_NOSSO_NUMERO inactive"));
    Executar(QStringLiteral("update contasreceber set nosso_numero = '0018101' where id = 28702"));
    Executar(QStringLiteral("alter trigger CONTASRECEBER_NOSSO_NUMERO active"));
    EXPECT_EQ(Linhas(QStringLiteral("select contasreceber_id, nosso_numero, titulos from nosso_numero_repetido order by 1")),
              QStringLiteral("28701:18101:2;28702:18101:2"));
    // The duplicates stay as they are and are still written otherwise.
    Executar(QStringLiteral("update contasreceber set observacao = 'CONFERIR' where id = 28702"));

    const QString antes = Estado();
    const QString arquivo = Gravar(RetornoBB240(Cnpj(), QStringLiteral("1234567"),
                                                {{"18103", 27550, 27550, 0, 0}, {"18101", 50000, 50000, 0, 0}}));
    EXPECT_EQ(Erro([&] { Ler(arquivo); }),
              QString::fromUtf8("Linha 5 do arquivo de retorno retorno.ret: o nosso número 0000018101 é de mais de um "
                                "título deste agente de cobrança (documento 28701/1 (título 28701), documento 28702/1 "
                                "(título 28702)). Nenhum título foi baixado; corrija o nosso número dos títulos e leia o "
                                "arquivo de novo."));
    EXPECT_EQ(Estado(), antes);

    // 28702 taken out of the agent: 28701 is the agent's title of the number.
    Executar(QStringLiteral("update contasreceber set agente_cobranca_id = null where id = 28702"));
    EXPECT_EQ(Ler(arquivo), 2);
    EXPECT_EQ(Linhas(QStringLiteral("select id, status, valor_pago from contasreceber where id between 28701 and 28703 "
                                    "order by id")),
              QStringLiteral("28701:B:500;28702:A:0;28703:B:275,5"));
}

// A file whose header or any record names a bank other than its own is no
// file of the agent's bank: refused at the line, nothing settled.
TEST_F(TRetornoCobrancaTest, AnotherBanksCodeInTheFileIsRefusedAtItsLine) {
    const QList<TTituloArquivo> bb = {{"18101", 50000, 50000, 0, 0}, {"18102", 32000, 32000, 0, 0}};
    const auto trocar = [](QByteArray Arquivo, int Linha, int Tamanho, int Posicao, const char* Codigo) {
        Arquivo.replace((Linha - 1) * (Tamanho + 2) + Posicao - 1, 3, Codigo);
        return Arquivo;
    };
    const struct {
        const char* Caso;
        QByteArray Arquivo;
        const char* Mensagem;
    } casos[] = {
        {"a segment T of Itaú", trocar(RetornoBB240(Cnpj(), QStringLiteral("1234567"), bb), 5, 240, 1, "341"),
         "Linha 5, coluna 1 do arquivo de retorno: o campo Código do Banco na Compensação (posições 1 a 3) traz "
         "\"341\", mas o header do arquivo é do banco \"001\""},
        {"a batch trailer of Itaú", trocar(RetornoBB240(Cnpj(), QStringLiteral("1234567"), bb), 7, 240, 1, "341"),
         "Linha 7, coluna 1 "},
        // The company has an Itaú agent: the header alone would take the file there.
        {"the header of Itaú", trocar(RetornoBB240(Cnpj(), QStringLiteral("1234567"), bb), 1, 240, 1, "341"),
         "Linha 2, coluna 1 do arquivo de retorno: o campo Código do Banco na Compensação (posições 1 a 3) traz "
         "\"001\", mas o header do arquivo é do banco \"341\""},
        {"an Itaú CNAB 400 with the header of Banco do Brasil",
         trocar(RetornoItau400(Cnpj(), QStringLiteral("567890"), {{"00028704", 41000, 41000, 0, 0}}), 1, 400, 77, "001"),
         "Linha 3, coluna 5 do arquivo de retorno: o trailer é do banco \"341\" (posições 5 a 7), mas o header "
         "(posições 77 a 79) é do banco \"001\""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        const QString antes = Estado();
        const QString erro = Erro([&] { Ler(Gravar(c.Arquivo)); });
        EXPECT_TRUE(erro.startsWith(QString::fromUtf8(c.Mensagem))) << erro.toStdString();
        EXPECT_EQ(Estado(), antes);
    }
}

// Empty lines and one DOS end-of-file byte after the trailer are how many
// banks and editors end a file: read whole. Anything else there is refused
// at its line.
TEST_F(TRetornoCobrancaTest, EmptyLinesAndOneEndOfFileByteAfterTheTrailerAreRead) {
    const struct {
        const char* Caso;
        const char* Fim;   // after the file's last CR LF
        int Linha;         // 0: read; otherwise the line refused
    } fins[] = {
        {"empty lines", "\r\n\r\n", 0},
        {"0x1A", "\x1a", 0},
        {"empty lines and 0x1A", "\r\n\n\x1a", 0},
        {"two 0x1A", "\x1a\x1a", -1},
        {"a letter", "X\r\n", -1},
        {"a blank line of spaces", "   \r\n", -1},
    };
    const struct {
        const char* Layout;
        std::function<QByteArray()> Arquivo;
        int Linhas;          // of the file as written
        const char* Titulos;  // 28701 and 28704 once settled
        const char* SaldoEmpresa;
    } layouts[] = {
        {"CNAB 240 BB", [&] { return RetornoBB240(Cnpj(), QStringLiteral("1234567"), {{"18101", 50000, 51250, 1250, 350}}); },
         6, "28701:B:512,5;28704:A:0", "13009"},
        {"CNAB 400 Itaú",
         [&] { return RetornoItau400(Cnpj(), QStringLiteral("567890"), {{"00028704", 41000, 41820, 820, 250}}); }, 3,
         "28701:A:0;28704:B:418,2", "12915,7"},
    };
    for (const auto& l : layouts)
        for (const auto& f : fins) {
            SCOPED_TRACE(std::string(l.Layout) + ", " + f.Caso);
            Reabrir();
            const QString arquivo = Gravar(l.Arquivo() + QByteArray(f.Fim));
            const QString erro = Erro([&] { EXPECT_EQ(Ler(arquivo), 1); });
            if (f.Linha == 0) {
                EXPECT_EQ(erro, QString());
                EXPECT_EQ(Linhas(QStringLiteral("select id, status, valor_pago from contasreceber where id in (28701, "
                                                "28704) order by id")),
                          QString::fromLatin1(l.Titulos));
                EXPECT_EQ(Saldo(5), QString::fromLatin1(l.SaldoEmpresa));
            } else {
                EXPECT_TRUE(erro.startsWith(QStringLiteral("Linha %1").arg(l.Linhas + 1))) << erro.toStdString();
                EXPECT_EQ(Linhas(QStringLiteral("select count(*) from contasreceber where id between 28701 and 28706 "
                                                "and status = 'B'")),
                          QStringLiteral("0"));
                EXPECT_EQ(Saldo(5), QStringLiteral("12500"));
            }
        }
}

// Sicredi's CNAB 400 sample of two paid titles (fuzz/corpus/retorno_cnab), as
// the company's, for an agent of the bank: both titles settle, the company
// account takes 150,75 + 1.234,56. With the second title's type byte read 8
// it would be the first one's PIX and its 1.234,56 gone: the file is refused
// at that record, nothing settled.
TEST_F(TRetornoCobrancaTest, ASicrediTitleTypedAsAPixRecordIsRefused) {
    QFile f(qEnvironmentVariable("QD_SOURCE_DIR") + QStringLiteral("/fuzz/corpus/retorno_cnab/748_400_39969bb1"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray bom = f.readAll();
    ASSERT_EQ(bom.count("\r\n"), 4);
    bom.replace(31, 14, Cnpj().toLatin1());   // the beneficiary's CNPJ, header 32 to 45
    Executar(QStringLiteral("insert into agentes_cobranca (id, nome, cod_banco, acodempresa, qtde_dig_nosso_numero, "
                            "conta) values (2899, 'SICREDI', '748', '1', 8, '12345')"));
    for (const auto& [id, nn] : {std::pair{28711, "24200123"}, std::pair{28712, "24200124"}})
        Executar(QStringLiteral("insert into contasreceber (id, documento, desdobramento, tipo_doc, cliente_id, "
                                "data_emissao, data_vencto, data_vencto_real, status, situacao, valor_nominal, "
                                "valor_original, juros, multa, desconto, vr_abatimento, valor_pago, acodempresa, "
                                "agente_cobranca_id, nosso_numero) values (:id, :id, '1', 'B', 2, '2026-02-01', "
                                "'2026-03-02', '2026-03-02', 'A', 'E', 100, 100, 0, 0, 0, 0, 0, '1', 2899, :nn)"),
                 {{QStringLiteral("id"), id}, {QStringLiteral("nn"), QString::fromLatin1(nn)}});
    Executar(QStringLiteral("update contas set saldo = 12500 where id = 5"));

    QByteArray pix = bom;
    pix[402 * 2] = '8';   // line 3, column 1
    const QString antes = Estado() + Linhas(QStringLiteral("select status from contasreceber where id in (28711, 28712)"));
    const QString erro = Erro([&] { Ler(Gravar(pix)); });
    EXPECT_TRUE(erro.startsWith(QStringLiteral("Linha 3, coluna 135 "))) << erro.toStdString();
    EXPECT_EQ(Estado() + Linhas(QStringLiteral("select status from contasreceber where id in (28711, 28712)")), antes);

    QStringList log;
    EXPECT_EQ(Ler(Gravar(bom, QStringLiteral("sicredi.ret")), &log), 2) << log.join(u'\n').toStdString();
    EXPECT_EQ(Linhas(QStringLiteral("select id, status, valor_pago from contasreceber where id in (28711, 28712) order by id")),
              QStringLiteral("28711:B:150,75;28712:B:1234,56"));
    EXPECT_EQ(Saldo(5), QStringLiteral("13885,31"));
}

// Every return of the readers' corpus (fuzz/corpus/retorno_cnab) as the demo
// company's, with a title for each payment it reports: read as the bank wrote
// it, it settles them all. Its header's bank code (CNAB 400: 77 to 79; 240: 1
// to 3) edited to each other bank with a reader of the layout, on a company
// that has an agent of that bank with the same titles: a 400 reader reads the
// file's fields where its own layout has them, and finds no branch, account or
// agreement of the agent there, or a record it cannot read; a 240 file's
// other records still name the file's bank. Refused naming a line, nothing
// settled or written.
TEST_F(TRetornoCobrancaTest, AHeaderEditedToAnotherBankIsRefusedAtALine) {
    const QDir pasta(qEnvironmentVariable("QD_SOURCE_DIR") + QStringLiteral("/fuzz/corpus/retorno_cnab"));
    const auto inserirAgente = [&](int Id, const QString& Banco, const QString& Agencia, const QString& Conta,
                                   const QString& Digito, const QString& Convenio) {
        Executar(QStringLiteral("insert into agentes_cobranca (id, nome, cod_banco, acodempresa, agencia, conta, "
                                "dig_conta, convenio, qtde_dig_nosso_numero) values (:id, 'AGENTE ' || :banco, "
                                ":banco, '1', :agencia, :conta, :dig, :convenio, 8)"),
                 {{QStringLiteral("id"), Id},
                  {QStringLiteral("banco"), Banco},
                  {QStringLiteral("agencia"), Agencia.trimmed().left(10)},
                  {QStringLiteral("conta"), Conta.trimmed().left(20)},
                  {QStringLiteral("dig"), Digito.trimmed().left(2)},
                  {QStringLiteral("convenio"), Convenio.trimmed().left(20)}});
    };
    // A title of the agent for each own number paid.
    int titulo = 60000;
    const auto inserirTitulos = [&](int Agente, const QStringList& Numeros) {
        for (const QString& nn : Numeros)
            Executar(QStringLiteral("insert into contasreceber (id, documento, desdobramento, tipo_doc, cliente_id, "
                                    "data_emissao, data_vencto, data_vencto_real, status, situacao, valor_nominal, "
                                    "valor_original, juros, multa, desconto, vr_abatimento, valor_pago, acodempresa, "
                                    "agente_cobranca_id, nosso_numero) values (:id, :id, '1', 'B', 2, '2026-02-01', "
                                    "'2026-03-02', '2026-03-02', 'A', 'E', 100, 100, 0, 0, 0, 0, 0, '1', :agente, "
                                    ":nn)"),
                     {{QStringLiteral("id"), ++titulo}, {QStringLiteral("agente"), Agente}, {QStringLiteral("nn"), nn}});
    };
    const auto baixados = [&] {
        return Linhas(QStringLiteral("select count(*) from contasreceber where status = 'B'")) + u'#' +
               Linhas(QStringLiteral("select coalesce(sum(valor_pago), 0) from contasreceber"));
    };
    // An agent of no bank any more: the next file finds only its own.
    const auto retirar = [&](int Agente) {
        Executar(QStringLiteral("update agentes_cobranca set cod_banco = '000' where id = :id"),
                 {{QStringLiteral("id"), Agente}});
    };
    // The demo's agents stand aside: each file meets only the agents made for it.
    Executar(QStringLiteral("update agentes_cobranca set cod_banco = '000'"));
    int agente = 7000;
    for (const auto& [layout, posicao] : {std::pair{"400", 77}, std::pair{"240", 1}}) {
        SCOPED_TRACE(layout);
        const QRegularExpression nome(QStringLiteral("^([0-9]{3})_%1_[0-9a-f]{8}$").arg(QLatin1String(layout)));
        QStringList bancos;
        for (const QString& a : pasta.entryList(QDir::Files, QDir::Name))
            if (const auto m = nome.match(a); m.hasMatch() && !bancos.contains(m.captured(1))) bancos << m.captured(1);
        ASSERT_GE(bancos.size(), 10);
        int lidas = 0;
        for (const QString& arquivo : pasta.entryList(QDir::Files, QDir::Name)) {
            const QRegularExpressionMatch m = nome.match(arquivo);
            if (!m.hasMatch()) continue;
            const QString banco = m.captured(1);
            QFile f(pasta.filePath(arquivo));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            QByteArray bytes = f.readAll();
            bytes.replace("11222333000181", Cnpj().toLatin1());   // the corpus' beneficiary
            bytes.replace("11444777000161", Cnpj().toLatin1());
            bytes.replace("00012345678909", Cnpj().toLatin1());
            // What the file's own bank reads of it; the corpus' refusal seeds are no file to edit.
            RegistrarLayoutsBoleto();
            TKitBoleto kit;
            kit.LeCedenteRetorno = true;
            kit.NomeArqRetorno = arquivo;
            try {
                TMemoryStream stream(bytes);
                kit.LerRetorno(&stream);
            } catch (const Exception&) {
                continue;
            }
            QStringList pagos;   // the own numbers a title of the company can have
            for (int i = 0; i < kit.ListadeBoletos().Count(); ++i) {
                TKitTitulo& t = kit.ListadeBoletos()[i];
                bool numero = false;
                const qlonglong nn = t.NossoNumero().trimmed().toLongLong(&numero);
                const Currency pago = t.ValorPago != Currency() ? t.ValorPago : t.ValorRecebido;
                if (numero && nn > 0 && nn <= 2147483647 && pago > Currency() && t.DataOcorrencia.Value() != 0 &&
                    !pagos.contains(QString::number(nn)) &&
                    t.OcorrenciaOriginal.Tipo == TKitTipoOcorrencia::RetornoLiquidado)
                    pagos << QString::number(nn);
            }
            const TKitCedente& c = kit.Cedente();
            inserirAgente(++agente, banco, c.Agencia(), c.Conta(), c.ContaDigito,
                          c.Convenio.trimmed().isEmpty() ? c.CodigoCedente : c.Convenio);
            const int proprio = agente;
            inserirTitulos(proprio, pagos);
            {
                SCOPED_TRACE(arquivo.toStdString() + " as written");
                QStringList log;
                int n = -1;
                const QString erro = Erro([&] { n = Ler(Gravar(bytes, arquivo), &log); });
                // A header that names no account, agreement or code (BRB's sample)
                // names no agent either.
                if (QString(c.Conta() + c.Convenio + c.CodigoCedente)
                        .remove(QRegularExpression(QStringLiteral("[\\s0-]")))
                        .isEmpty()) {
                    EXPECT_TRUE(erro.startsWith(QStringLiteral("Linha 1 do arquivo de retorno %1: ").arg(arquivo)))
                        << erro.toStdString();
                    EXPECT_EQ(n, -1);
                } else {
                    EXPECT_EQ(erro, QString()) << log.join(u'\n').toStdString();
                    EXPECT_EQ(n, pagos.size()) << log.join(u'\n').toStdString();
                }
                ++lidas;
            }
            for (const QString& outro : bancos) {
                if (outro == banco) continue;
                SCOPED_TRACE(arquivo.toStdString() + " with the header of " + outro.toStdString());
                inserirAgente(++agente, outro, QStringLiteral("4321"), QStringLiteral("98765"), QStringLiteral("4"),
                              QStringLiteral("7654321"));
                inserirTitulos(agente, pagos);
                QByteArray editado = bytes;
                editado.replace(posicao - 1, 3, outro.toLatin1());
                const QString antes = Estado() + baixados();
                const QString erro = Erro([&] { Ler(Gravar(editado, arquivo + u'_' + outro)); });
                EXPECT_TRUE(erro.contains(QRegularExpression(QStringLiteral("\\b[Ll]inha [0-9]+\\b"))))
                    << erro.toStdString();
                EXPECT_EQ(Estado() + baixados(), antes);
                retirar(agente);
            }
            retirar(proprio);
        }
        EXPECT_GE(lidas, 20);
    }
}

// A title the program issues through an agent of a bank goes to the bank in
// its remittance, whose own number (the bank's composition of the number the
// title keeps) the bank hands back in its return. The project's sample of
// that bank, carrying that number paid, settles the title once with the paid
// value, in its company only; an AILOS own number of another account is
// refused naming its line and field, nothing settled.
TEST_F(TRetornoCobrancaTest, ATitleTheProgramIssuedIsSettledByItsBanksReturn) {
    const QDir pasta(qEnvironmentVariable("QD_SOURCE_DIR") + QStringLiteral("/fuzz/corpus/retorno_cnab"));
    const struct {
        const char* Amostra;
        const char* Banco;
        const char* Carteira;
        TKitLayoutRemessa Layout;
        // The remittance's own number, as the bank's layout places it in the
        // title's record (400) or segment P (240), and where the return has it.
        int Remessa, Tamanho, Retorno;
        int Pago, TamanhoPago;   // the paid value in the return's record (400) or segment U (240)
        int ContaNoNossoNumero;  // AILOS: the account's 8 digits first; 0 for none
        int Retorno2 = 0;        // a second place of the number in the return; 0 for none
        int Digitos = 0;         // the check digits that end the number
    } casos[] = {
        // Caixa (SIGCB): modality 14 and the 15 digits, 57-73 in both files.
        {"104_400_58ea38ac", "104", "RG", c400, 57, 17, 57, 254, 13, 0},
        // Caixa 240: P 41-57, T 40-56.
        {"104_240_9391038b", "104", "RG", c240, 41, 17, 40, 78, 15, 0},
        // AILOS: account with digit (8) and the title's sequence (9), 64-80.
        {"085_400_db9fef97", "085", "01", c400, 64, 17, 64, 306, 13, 64},
        // Banco do Brasil, agreement of 6: agreement, number and digit, 63-74.
        {"001_400_044ae84a", "001", "16", c400, 63, 12, 63, 254, 13, 0, 0, 1},
        // Itaú: the number at 63-70 and again at 86-93 in the return.
        {"341_400_e0b95e66", "341", "109", c400, 63, 8, 63, 254, 13, 0, 86},
        // Bradesco: 11 digits and the check digit, 71-82.
        {"237_400_5dc5dfec", "237", "09", c400, 71, 12, 71, 254, 13, 0, 0, 1},
        // Sicoob: the number and its check digit in 63-74.
        {"756_400_2b6acc21", "756", "1", c400, 63, 12, 63, 254, 13, 0, 0, 1},
        // FEBRABAN 240: the title's identification at the bank, P and T 38-57.
        {"001_240_16556661", "001", "17", c240, 38, 20, 38, 78, 15, 0},
        {"237_240_e84c667f", "237", "09", c240, 38, 20, 38, 78, 15, 0},
        {"341_240_27045976", "341", "109", c240, 38, 20, 38, 78, 15, 0},
        {"422_400_38379fb5", "422", "1", c400, 63, 9, 63, 254, 13, 0},
    };
    Executar(QStringLiteral("update agentes_cobranca set cod_banco = '000'"));
    const auto baixados = [&] {
        return Linhas(QStringLiteral("select acodempresa, count(*), sum(valor_pago) from contasreceber where status = "
                                     "'B' group by acodempresa order by 1"));
    };
    int agente = 7100, titulo = 61000;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Amostra);
        QFile f(pasta.filePath(QString::fromLatin1(c.Amostra)));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QByteArray bytes = f.readAll();
        bytes.replace("11222333000181", Cnpj().toLatin1());
        // The beneficiary as the bank's reader takes it from the header; the
        // agent's account is the code's digits where the file names a code only.
        RegistrarLayoutsBoleto();
        TKitBoleto kit;
        kit.LeCedenteRetorno = true;
        try {
            TMemoryStream stream(bytes);
            kit.LerRetorno(&stream);
        } catch (const Exception&) {
            // The AILOS sample's own numbers are of another account than its
            // header's: the header was read before its records.
        }
        const TKitCedente& ced = kit.Cedente();
        QString conta = ced.Conta().trimmed(), digito = ced.ContaDigito.trimmed();
        if (conta.isEmpty()) {
            conta = ced.CodigoCedente.trimmed().chopped(1);
            digito = ced.CodigoCedente.trimmed().right(1);
        }
        ASSERT_FALSE(conta.isEmpty());
        // A header that names the account without its digit: the remittance
        // still asks one, and the file names the account alone.
        if (digito.isEmpty()) digito = QStringLiteral("0");
        const QString remessas = QFileInfo(Pasta.Arquivo(QStringLiteral("remessas_%1").arg(++agente))).absoluteFilePath();
        Executar(QStringLiteral("insert into agentes_cobranca (id, nome, cod_banco, acodempresa, agencia, "
                                "dig_agencia, conta, dig_conta, convenio, carteira, qtde_dig_nosso_numero, especie, "
                                "local_arq_remessa, num_ult_lote) values (:id, 'AGENTE ' || :banco, :banco, '1', "
                                ":agencia, :dag, :conta, :dig, :convenio, :carteira, 9, 'DM', :pasta, 0)"),
                 {{QStringLiteral("id"), agente},
                  {QStringLiteral("dag"), ced.AgenciaDigito.trimmed()},
                  {QStringLiteral("banco"), QString::fromLatin1(c.Banco)},
                  {QStringLiteral("agencia"), ced.Agencia().trimmed()},
                  {QStringLiteral("conta"), conta},
                  {QStringLiteral("dig"), digito},
                  // Sicoob's client code is the agent's agreement.
                  {QStringLiteral("convenio"), qstrcmp(c.Banco, "756") == 0 && ced.Convenio.trimmed().isEmpty()
                                                   ? ced.CodigoCedente.trimmed()
                                                   : ced.Convenio.trimmed()},
                  {QStringLiteral("carteira"), QString::fromLatin1(c.Carteira)},
                  {QStringLiteral("pasta"), remessas}});
        // The agent's next number, 4321; the other company holds a title of
        // the same number and no agent.
        const int id = ++titulo;
        for (const auto& [empresa, ag] : {std::pair{QStringLiteral("1"), QVariant(agente)},
                                          std::pair{QStringLiteral("2"), QVariant()}})
            Executar(QStringLiteral("insert into contasreceber (id, documento, desdobramento, tipo_doc, cliente_id, "
                                    "data_emissao, data_vencto, data_vencto_real, status, situacao, valor_nominal, "
                                    "valor_original, juros, multa, desconto, vr_abatimento, valor_pago, acodempresa, "
                                    "agente_cobranca_id, nosso_numero) values (:id, :id, '1', 'B', 2, '2026-12-01', "
                                    "'2027-01-15', '2027-01-15', 'A', 'E', 187.4, 187.4, 0, 0, 0, 0, 0, :empresa, "
                                    ":agente, 4321)"),
                     {{QStringLiteral("id"), empresa == u"1" ? id : ++titulo},
                      {QStringLiteral("empresa"), empresa},
                      {QStringLiteral("agente"), ag}});
        TTituloRemessa r;
        r.Id = id;
        r.Documento = QString::number(id);
        r.Desdobramento = QStringLiteral("1");
        r.NossoNumero = QStringLiteral("4321");
        QString arquivoRemessa;
        ASSERT_EQ(Erro([&] { arquivoRemessa = TRemessaCobranca().Gerar(agente, 1, c.Layout, {r}); }), QString());
        QFile rem(arquivoRemessa);
        ASSERT_TRUE(rem.open(QIODevice::ReadOnly));
        QString nossoNumero;
        for (const QByteArray& l : rem.readAll().split('\n')) {
            const QString linha = QString::fromLatin1(l).remove(u'\r');
            if (c.Layout == c400 ? linha.startsWith(u'1') || linha.startsWith(u'7')
                                 : linha.size() == 240 && linha.at(7) == u'3' && linha.at(13) == u'P')
                nossoNumero = linha.mid(c.Remessa - 1, c.Tamanho);
        }
        ASSERT_EQ(nossoNumero.size(), c.Tamanho);
        // The number the title keeps ends the bank's composition, before its check digits.
        EXPECT_TRUE(c.Layout == c240 ? nossoNumero.contains(QStringLiteral("04321"))
                                     : nossoNumero.chopped(c.Digitos).endsWith(QStringLiteral("04321")))
            << nossoNumero.toStdString();
        if (c.ContaNoNossoNumero)
            EXPECT_EQ(nossoNumero.left(8),
                      QString(conta + digito).remove(QRegularExpression(QStringLiteral("^0+"))).rightJustified(8, u'0'));

        // The sample's first title carries the number, paid R$ 190,15.
        QList<QByteArray> linhas = bytes.split('\n');
        int linhaTitulo = 0;
        for (int i = 1; i < linhas.size(); ++i) {
            const QByteArray& l = linhas[i];
            if (c.Layout == c400 ? l.startsWith('1') || l.startsWith('7')
                                 : l.size() >= 14 && l.at(7) == '3' && l.at(13) == 'T') {
                linhaTitulo = i;
                break;
            }
        }
        ASSERT_GT(linhaTitulo, 0);
        linhas[linhaTitulo].replace(c.Retorno - 1, c.Tamanho, nossoNumero.toLatin1());
        if (c.Retorno2) linhas[linhaTitulo].replace(c.Retorno2 - 1, c.Tamanho, nossoNumero.toLatin1());
        const int linhaPago = c.Layout == c400 ? linhaTitulo : linhaTitulo + 1;
        linhas[linhaPago].replace(c.Pago - 1, c.TamanhoPago, QByteArray::number(19015).rightJustified(c.TamanhoPago, '0'));
        const QByteArray retorno = linhas.join('\n');

        const QString antes = baixados();
        QStringList log;
        int n = -1;
        EXPECT_EQ(Erro([&] { n = Ler(Gravar(retorno, QStringLiteral("%1.ret").arg(QLatin1String(c.Amostra))), &log); }),
                  QString());
        EXPECT_EQ(log.filter(QStringLiteral("Título baixado com sucesso")).size(), 1) << log.join(u'\n').toStdString();
        EXPECT_EQ(Linhas(QStringLiteral("select acodempresa, status, valor_pago, agente_cobranca_id from contasreceber "
                                        "where nosso_numero = 4321 order by acodempresa")),
                  QStringLiteral("1:B:190,15:%1;2:A:0:").arg(agente));
        // One title more settled, with R$ 190,15 more paid, in the first company only.
        const auto contar = [](const QString& Linhas, const QString& Empresa) {
            for (const QString& l : Linhas.split(u';'))
                if (l.section(u':', 0, 0) == Empresa)
                    return std::pair{l.section(u':', 1, 1).toInt(), l.section(u':', 2, 2).replace(u',', u'.').toDouble()};
            return std::pair{0, 0.0};
        };
        EXPECT_EQ(contar(baixados(), QStringLiteral("1")).first, contar(antes, QStringLiteral("1")).first + 1);
        EXPECT_NEAR(contar(baixados(), QStringLiteral("1")).second, contar(antes, QStringLiteral("1")).second + 190.15,
                    0.001);
        EXPECT_EQ(contar(baixados(), QStringLiteral("2")), contar(antes, QStringLiteral("2")));

        if (c.ContaNoNossoNumero) {
            // The same payment under another account's number: refused at its line and field.
            Executar(QStringLiteral("update contasreceber set status = 'A', valor_pago = 0, data_pgto = null, "
                                    "conta_id = null where id = :id"),
                     {{QStringLiteral("id"), id}});
            QByteArray outra = retorno;
            QList<QByteArray> ls = outra.split('\n');
            ls[linhaTitulo].replace(c.ContaNoNossoNumero - 1 + 7, 1, ls[linhaTitulo].at(c.ContaNoNossoNumero - 1 + 7) == '9'
                                                                        ? "8" : "9");
            const QString estado = Estado() + baixados();
            const QString erro = Erro([&] { Ler(Gravar(ls.join('\n'), QStringLiteral("outra_conta.ret"))); });
            EXPECT_TRUE(erro.startsWith(QStringLiteral("Linha %1, coluna %2 ").arg(linhaTitulo + 1).arg(c.Retorno)))
                << erro.toStdString();
            EXPECT_TRUE(erro.contains(QString::fromUtf8("Nosso Número"))) << erro.toStdString();
            EXPECT_EQ(Estado() + baixados(), estado);
        }
        Executar(QStringLiteral("update agentes_cobranca set cod_banco = '000' where id = :id"),
                 {{QStringLiteral("id"), agente}});
        Executar(QStringLiteral("update contasreceber set nosso_numero = null where nosso_numero = 4321"));
    }
}
