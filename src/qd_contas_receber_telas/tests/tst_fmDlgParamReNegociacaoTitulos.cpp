#include "BancoReceber.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <dmConfig.h>
#include <dmConnection.h>
#include <fmDlgParamReNegociacaoTitulos.h>
#include <uAppCore.h>
#include <uCriteriosTitulos.h>
#include <ztButton.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace tst_fmDlgParamReNegociacaoTitulos_impl {

QString Data(TDateTime D) { return FormatDateTime(QStringLiteral("dd/mm/yyyy"), D); }

// Today is 13/12/2026 (a Sunday); interest 3 % a month, fine 2 %. Customer 7
// has a financial account (507) and owes two open titles (1 000,00 due 10
// days ago, 200,00 not yet due) and one already settled; customer 8 owes one.
class TRenegociacaoTest : public TBancoReceber {
protected:
    TRenegociacaoTest() {
        // The receivables console's clerk, whose option the renegotiation's
        // movements name.
        NovoUsuario(93, QStringLiteral("COBRANCA"));
        Conceder(93, QStringLiteral("CONRECEBIMENTOS"));
        Logar(93);
        Ajustar(QStringLiteral("njurosmora"), 3);
        Ajustar(QStringLiteral("npercmulta"), 2);
        ContaDoCliente(7);
        Executar(QStringLiteral("insert into cliente (acodcliente, anome, acodempresa) values (8, 'JOAO', '1')"));
        Titulo(1, 7, "700", "A", 1000, "2026-12-03", "A", "T");
        Titulo(2, 7, "701", "A", 200, "2027-01-20", "A", "F");
        Titulo(3, 7, "702", "A", 50, "2026-11-01", "B", "T");
        Titulo(4, 8, "800", "A", 90, "2026-12-20", "A", "T");
        Executar(QStringLiteral("set generator CR_IDGEN to 4"));
    }
    void Titulo(int Id, int Cliente, const char* Doc, const char* Desd, double Valor, const char* Vencto,
                const char* Status, const char* Enviar) {
        Executar(QStringLiteral("insert into contasreceber (id, acodempresa, documento, desdobramento, tipo_doc, "
                                "cliente_id, status, situacao, valor_nominal, data_emissao, data_vencto, "
                                "data_vencto_real, lenviarconta) values (:id, '1', :d, :p, 'D', :c, :s, 'E', :v, "
                                "'2026-10-01', :vc, :vc, :e)"),
                 {{QStringLiteral("id"), Id},
                  {QStringLiteral("d"), QString::fromLatin1(Doc)},
                  {QStringLiteral("p"), QString::fromLatin1(Desd)},
                  {QStringLiteral("c"), Cliente},
                  {QStringLiteral("s"), QString::fromLatin1(Status)},
                  {QStringLiteral("v"), Valor},
                  {QStringLiteral("vc"), QString::fromLatin1(Vencto)},
                  {QStringLiteral("e"), QString::fromLatin1(Enviar)}});
    }
    // The console's search of one customer's titles.
    static TCriteriosTitulos DoCliente(int Cliente) {
        TCriteriosTitulos c;
        c.Tabelas = QStringLiteral("contasreceber cr left join cliente c on (cr.cliente_id = c.acodcliente)");
        c.Condicao(QStringLiteral("cr.cliente_id = :cliente"));
        c.Parametros.insert(QStringLiteral("cliente"), Cliente);
        return c;
    }
    TfrmDlgParamReNegociacaoTitulos& Dialogo(const TCriteriosTitulos& Criterios, int Cliente, double Total) {
        auto* d = Abrir<TfrmDlgParamReNegociacaoTitulos>();
        d->AbrirTitulos(Criterios);
        d->DefinirCliente(Cliente);
        d->DefinirValorTotal(Currency(Total));
        return *d;
    }
    // Every title "id|document/instalment|status|situation|due|real due|value", by id.
    QStringList Titulos() {
        QStringList t;
        for (const auto& l : Consultar(QStringLiteral("select id, documento, desdobramento, status, situacao, "
                                                      "data_vencto, data_vencto_real, valor_nominal from contasreceber "
                                                      "order by id")))
            t << QStringLiteral("%1|%2/%3|%4|%5|%6|%7|%8")
                     .arg(l[0].toString(), l[1].toString().startsWith(QLatin1String("RN")) ? QStringLiteral("RN")
                                                                                           : l[1].toString(),
                          l[2].toString(), l[3].toString(), l[4].toString(), Data(VarToDateTime(l[5])),
                          Data(VarToDateTime(l[6])), FormatFloat(QStringLiteral("0.00"), VarToFloat(l[7])));
        return t;
    }
    int LinhasDeLog() { return Consultar(QStringLiteral("select count(*) from log_sys"))[0][0].toInt(); }
};

}  // namespace tst_fmDlgParamReNegociacaoTitulos_impl

using namespace tst_fmDlgParamReNegociacaoTitulos_impl;

// Due dates of the new titles from the first one, by frequency.
TEST(Renegociacao, DueDatesFollowTheFrequency) {
    const struct {
        TFrequenciaRenegociacao Frequencia;
        TDateTime Vencto;
        int Dias;
        QStringList Esperadas;
    } casos[] = {
        {frQuinzenal, EncodeDate(2027, 1, 20), 0, {"05/02/2027", "20/02/2027", "05/03/2027", "20/03/2027"}},
        {frQuinzenal, EncodeDate(2027, 1, 10), 0, {"25/01/2027", "10/02/2027", "25/02/2027", "10/03/2027"}},
        {frMensal, EncodeDate(2027, 1, 31), 0, {"31/01/2027", "28/02/2027"}},
        {frOutro, EncodeDate(2027, 1, 12), 30, {"11/02/2027", "13/03/2027"}},
        {frUnico, EncodeDate(2027, 1, 5), 0, {"05/01/2027"}},
    };
    for (const auto& c : casos) {
        QStringList datas;
        for (int i = 0; i < c.Esperadas.size(); ++i) datas << Data(Renegociacao::Vencimento(c.Frequencia, c.Vencto, i, c.Dias));
        EXPECT_EQ(datas, c.Esperadas) << int(c.Frequencia);
    }
}

// Instalments of whole cents adding up to the whole, the last taking the rest.
TEST(Renegociacao, TheLastInstalmentTakesTheRoundingRest) {
    const struct {
        double Valor;
        int Parcelas;
        QList<double> Esperadas;
    } casos[] = {
        {100, 3, {33.33, 33.33, 33.34}},
        {100, 6, {16.66, 16.66, 16.66, 16.66, 16.66, 16.70}},
        {10, 4, {2.50, 2.50, 2.50, 2.50}},
        {0.05, 2, {0.02, 0.03}},
        {-5, 2, {0, 0}},
    };
    for (const auto& c : casos) {
        QList<Currency> esperadas;
        for (double v : c.Esperadas) esperadas << Currency(v);
        EXPECT_EQ(Renegociacao::Dividir(Currency(c.Valor), c.Parcelas), esperadas) << c.Valor << "/" << c.Parcelas;
    }
    EXPECT_THROW(Renegociacao::Dividir(Currency(100), 0), uAppCore::EValidationError);
    EXPECT_EQ(Renegociacao::Desdobramento(0), QStringLiteral("A"));
    EXPECT_EQ(Renegociacao::Desdobramento(25), QStringLiteral("Z"));
    EXPECT_EQ(Renegociacao::Desdobramento(26), QStringLiteral("AA"));
}

// Monthly in 3 from 31/01: new titles of the balance (the last one with the
// rest, due dates moved to working days), the open titles cancelled with the
// chosen situation, the settled one untouched, the account credited and
// debited, a log line for each.
TEST_F(TRenegociacaoTest, OpenTitlesBecomeNewInstalmentsInOneTransaction) {
    auto& d = Dialogo(DoCliente(7), 7, 1250);
    d.chkCalcularJurosMulta->setChecked(true);
    d.chkCalcularJurosMultaClick();
    // 1 000,00 ten days late and the settled 50,00 42 days late, at 3 % a month.
    EXPECT_DOUBLE_EQ(d.edtJuros->AsFloat(), 12.10);
    EXPECT_DOUBLE_EQ(d.edtMulta->AsFloat(), 25.0) << "2 % of 1 250,00";
    EXPECT_DOUBLE_EQ(d.edtTotal->AsFloat(), 1287.10);
    d.edtDesconto->SetAsFloat(100.01);
    EXPECT_THROW(d.edtDescontoExit(), uAppCore::EValidationError);
    EXPECT_EQ(d.edtDesconto->AsFloat(), 0.0);
    d.chkCalcularJurosMulta->setChecked(false);
    d.chkCalcularJurosMultaClick();
    EXPECT_EQ(d.edtRestante->AsFloat(), 1250.0);
    d.cboFrequencia->setCurrentIndex(frMensal);
    d.spnParcelas->setValue(3);
    d.edtDataVencto->SetAsDateTime(EncodeDate(2027, 1, 31));
    d.cboSituacao->setCurrentIndex(2);
    d.edtObservacaoCanc->SetText(QStringLiteral("ACORDO"));
    FotografarWidget(d, QStringLiteral("renegociacao_titulos"));
    const int logAntes = LinhasDeLog();
    d.btnOkClick();
    EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Re-negociação de titulos realizada com sucesso!"));
    EXPECT_EQ(d.ModalResult(), mrOk);
    EXPECT_EQ(Titulos(), (QStringList{
                             "1|700/A|C|V|03/12/2026|03/12/2026|1000,00",
                             "2|701/A|C|V|20/01/2027|20/01/2027|200,00",
                             "3|702/A|B|E|01/11/2026|01/11/2026|50,00",
                             "4|800/A|A|E|20/12/2026|20/12/2026|90,00",
                             "5|RN/A|A|E|31/01/2027|01/02/2027|416,66",
                             "6|RN/B|A|E|28/02/2027|01/03/2027|416,66",
                             "7|RN/C|A|E|31/03/2027|31/03/2027|416,68",
                         }));
    const auto doc = Consultar(QStringLiteral("select documento from contasreceber where id = 5"))[0][0].toString();
    EXPECT_TRUE(doc.startsWith(QStringLiteral("RN131226")) && doc.size() == 14) << qPrintable(doc);
    EXPECT_EQ(Saldo(507), Currency(50)) << "1 250,00 credited, 1 200,00 debited";
    EXPECT_EQ(Historico(507).size(), 5);
    EXPECT_EQ(Historico(507).last(), QStringLiteral("D|-200,00|* CANC REF. RE-NEGOCIACAO: DOC No.701"));
    EXPECT_EQ(LinhasDeLog() - logAntes, 5);
    const auto obs = Consultar(QStringLiteral("select observacao, aobs_adicional from contasreceber where id = 1"))[0];
    EXPECT_EQ(obs[0].toString(), QStringLiteral("CANC REF. RE-NEGOCIACAO: DOC No.700"));
    EXPECT_TRUE(obs[1].toString().startsWith(QStringLiteral("ACORDO -  -  / COMPLEMENTO: DOCUMENTOS GERADOS A PARTIR DE "
                                                            "RE-NEGOCIACAO: ") + doc + QStringLiteral("/A, ") + doc + QStringLiteral("/B, ")))
        << qPrintable(obs[1].toString());
}

// A blocked account refuses a movement half-way: nothing of the
// renegotiation stays (titles, cancellations, movements, log lines), and the
// dialog stays open with what was typed.
TEST_F(TRenegociacaoTest, ABlockedAccountRollsEverythingBack) {
    const QStringList antes = Titulos();
    auto& d = Dialogo(DoCliente(7), 7, 1200);
    Executar(QStringLiteral("update contas set bloqueada = 'T', motivo = 'INADIMPLENTE' where id = 507"));
    d.cboFrequencia->setCurrentIndex(frQuinzenal);
    d.spnParcelas->setValue(4);
    const int logAntes = LinhasDeLog();
    try {
        d.btnOkClick();
        ADD_FAILURE() << "accepted";
    } catch (const Exception& e) {
        EXPECT_TRUE(e.Message().contains(QString::fromUtf8("bloqueada"))) << qPrintable(e.Message());
    }
    EXPECT_EQ(Titulos(), antes);
    EXPECT_TRUE(Historico(507).isEmpty());
    EXPECT_EQ(LinhasDeLog(), logAntes);
    EXPECT_NE(d.ModalResult(), mrOk);
    EXPECT_EQ(d.spnParcelas->value(), 4);
}

// Refused before anything is written: a customer without an account, a
// selection holding another customer's title, a manual list not generated.
TEST_F(TRenegociacaoTest, RefusalsLeaveTheDatabaseUntouched) {
    const QStringList antes = Titulos();
    const auto recusa = [](TfrmDlgParamReNegociacaoTitulos& D) {
        try {
            D.btnOkClick();
        } catch (const Exception& e) {
            return e.Message();
        }
        return QStringLiteral("<aceito>");
    };
    EXPECT_EQ(recusa(Dialogo(DoCliente(8), 8, 90)), QStringLiteral("O cliente ainda não tem conta"));
    TCriteriosTitulos todos;
    todos.Tabelas = QStringLiteral("contasreceber cr");
    todos.Condicao(QStringLiteral("cr.status = 'A'"));
    EXPECT_TRUE(recusa(Dialogo(todos, 7, 1290)).startsWith(QString::fromUtf8("O título 800/A é de outro cliente (JOAO).")));
    auto& manual = Dialogo(DoCliente(7), 7, 1200);
    manual.rbManual->setChecked(true);
    manual.edtDataCheque->SetAsDateTime(EncodeDate(2027, 1, 10));
    manual.edtValorCheque->SetAsFloat(600);
    manual.btnAdicionarClick();
    manual.edtDataCheque->SetAsDateTime(EncodeDate(2027, 2, 10));
    manual.edtValorCheque->SetAsFloat(600);
    manual.btnAdicionarClick();
    EXPECT_EQ(recusa(manual), QStringLiteral("Os cheques ainda não foram gerados!"));
    manual.edtDataCheque->SetAsDateTime(EncodeDate(2026, 12, 12));
    try {
        manual.btnAdicionarClick();
        ADD_FAILURE() << "a date before today accepted";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Data de Cheque inválida"));
    }
    EXPECT_EQ(Titulos(), antes);
}

// The manual list: "Gera Parcelas" spreads the balance over the rows with the
// rest on the last, and those rows become the titles.
TEST_F(TRenegociacaoTest, TypedRowsShareTheBalanceAndBecomeTheTitles) {
    // A balance below what is cancelled (a discount): the account must take a negative balance.
    Executar(QStringLiteral("update contas set permite_saldo_negat = 'T' where id = 507"));
    auto& d = Dialogo(DoCliente(7), 7, 100);
    d.rbManual->setChecked(true);
    for (int dia : {10, 20, 30}) {
        d.edtDataCheque->SetAsDateTime(EncodeDate(2027, 1, dia));
        d.edtValorCheque->SetAsFloat(0);
        d.btnAdicionarClick();
    }
    d.btnGerarParcelasClick();
    EXPECT_EQ(d.edtTotalParcelado->AsFloat(), 100.0);
    d.btnOkClick();
    QStringList novos = Titulos().mid(4);
    EXPECT_EQ(novos, (QStringList{"5|RN/A|A|E|10/01/2027|11/01/2027|33,33", "6|RN/B|A|E|20/01/2027|20/01/2027|33,33",
                                  "7|RN/C|A|E|30/01/2027|01/02/2027|33,34"}));
}
