// The bank return files on the demo database: a Banco do Brasil CNAB 240 and
// an Itaú CNAB 400 return, written field by field as the banks' layouts
// publish them, settle the demo's open boletos once; a file of another
// account, agreement, bank or beneficiary is refused before anything is
// written; the reading dialog opens from its action. The cash-flow reports
// of the same hub file, on the demo's December.
#include "HubDemo.h"
#include "RetornosCnab.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <dmEmpresas.h>
#include <DateUtils.h>
#include <fmDlgLeituraArqRetorno.h>
#include <fmDlgParamRelFluxoCaixa.h>
#include <repFluxoCaixa.h>
#include <uLeituraArqRetorno.h>
#include <ztButton.h>

#include <Math.h>

#include <QComboBox>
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
    QString Saldo(int Conta) {
        return Linhas(QStringLiteral("select saldo from contas where id = :id"), {{QStringLiteral("id"), Conta}});
    }
    int Ler(const QString& Caminho, QStringList* Log = nullptr) {
        TLeituraArqRetorno leitura;
        leitura.OnLog = [Log](const QString& Linha) {
            if (Log) *Log << Linha;
        };
        return leitura.Ler(Caminho, 5);
    }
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
         "O arquivo de retorno do banco 001 é de outra conta ou convênio"},
        {"the branch's account", [&] { return RetornoItau400(Cnpj(), QStringLiteral("678901"), {}); }, nullptr,
         "O arquivo de retorno do banco 341 é de outra conta ou convênio"},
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
