// The delinquency reports opened from their hub actions on the demo
// database (company '1'): their totals equal plain queries of the same
// titles, with interest and fine from the receivables service; the risk
// bands of the statement agree with the band table; the debtors are grouped
// by their oldest title's band; the branch's titles never show; the dialog's
// filters and refusals.
#include "RelatoriosDemo.h"

#include <CustomEdit.h>
#include <dmContasReceber.h>
#include <fmDlgParamRelInadimplencia.h>
#include <uAppCore.h>
#include <uInadimplencia.h>

#include <QCheckBox>
#include <QJsonObject>

#include <map>

namespace tst_uTelasInadimplencia_impl {

QString Dinheiro(Currency V) { return FormatCurr(QStringLiteral("###,###,##0.00"), V); }

// The money figures of the first line that starts with Rotulo.
QStringList Figuras(const QString& Texto, const QString& Rotulo) {
    for (const QString& l : Texto.split(u'\n'))
        if (l.trimmed().startsWith(Rotulo)) {
            QStringList f;
            // Money only: a rate ("12,50%") is no figure.
            static const QRegularExpression numero(QStringLiteral("-?[\\d.]+,\\d\\d(?![\\d%])"));
            for (auto it = numero.globalMatch(l); it.hasNext();) f << it.next().captured();
            return f;
        }
    return {};
}

class TInadimplenciaTest : public TRelatoriosDemoTest {
protected:
    // The program's today, which the reports count the days late from.
    QDate Hoje() const {
        Word a = 0, m = 0, d = 0;
        DecodeDate(Date(), a, m, d);
        return QDate(a, m, d);
    }
    // Runs a report action without dialog; its PDF's text.
    QString Direto(const char* Acao, const QString& Nome) {
        FNome = Nome;
        Textos.clear();
        EXPECT_TRUE(MainFormController->Acao(QString::fromLatin1(Acao))->Execute());
        EXPECT_EQ(Textos.size(), 1);
        return Textos.value(0);
    }
    // The customer dialog from its action, Preparar before Ok once.
    QString PorCliente(const QString& Nome, const std::function<void(TfrmDlgParamRelInadimplencia&)>& Preparar) {
        FNome = Nome;
        Textos.clear();
        FModal.Esperar([&](TForm& f) {
            auto& d = dynamic_cast<TfrmDlgParamRelInadimplencia&>(f);
            if (Preparar) Preparar(d);
            FotografarWidget(f, QStringLiteral("hub_") + Nome);
            f.findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
            return int(mrCancel);
        });
        EXPECT_TRUE(MainFormController->Acao(QStringLiteral("actRelInadimplencia"))->Execute());
        EXPECT_EQ(Textos.size(), 1);
        return Textos.value(0);
    }
    // The company's titles of Condicao with the receivables service's
    // interest and fine, as JSON objects.
    std::vector<QJsonObject> Titulos(const QString& Condicao) {
        std::vector<QJsonObject> t;
        // Day numbers as the program counts them (day 0 is 30/12/1899).
        const auto dia = [](const char* Coluna) {
            return QStringLiteral("coalesce(datediff(day, date '1899-12-30', %1), 0)").arg(QLatin1String(Coluna));
        };
        const auto dinheiro = [](const char* Coluna) {
            return QStringLiteral("cast(coalesce(%1, 0) as double precision)").arg(QLatin1String(Coluna));
        };
        const QString sql = QStringLiteral(
                                "select %1, %2, %3, %4, %5, %6, %7, %8, %9, status from contasreceber "
                                "where acodempresa = '1' and ")
                                .arg(dia("data_pgto"), dia("data_vencto"), dia("data_vencto_real"), dinheiro("juros"),
                                     dinheiro("multa"), dinheiro("desconto"), dinheiro("vr_abatimento"),
                                     dinheiro("valor_nominal"), dinheiro("valor_pago")) +
                            Condicao;
        for (const fb::Row& r : Consultar(sql, {{QStringLiteral("hoje"), Hoje()}}))
            t.push_back(QJsonObject{{QStringLiteral("data_pgto"), r[0].toDouble()},
                                    {QStringLiteral("data_vencto"), r[1].toDouble()},
                                    {QStringLiteral("data_vencto_real"), r[2].toDouble()},
                                    {QStringLiteral("juros"), r[3].toDouble()},
                                    {QStringLiteral("multa"), r[4].toDouble()},
                                    {QStringLiteral("desconto"), r[5].toDouble()},
                                    {QStringLiteral("vr_abatimento"), r[6].toDouble()},
                                    {QStringLiteral("valor_nominal"), r[7].toDouble()},
                                    {QStringLiteral("valor_pago"), r[8].toDouble()},
                                    {QStringLiteral("status"), r[9].toString().trimmed()}});
        return t;
    }
    // One number a plain query gives.
    double Numero(const QString& Sql, const fb::ParamValues& Parametros) {
        return Consultar(Sql, Parametros).value(0).value(0).toDouble();
    }
    static Currency Valor(const QJsonObject& O, const char* Chave) {
        return Currency(O.value(QLatin1String(Chave)).toDouble());
    }
};

}  // namespace tst_uTelasInadimplencia_impl

using namespace tst_uTelasInadimplencia_impl;

// Every open overdue title of the head office, customer by customer: the
// totals are the plain query's face values and the service's interest, fine
// and open values; the title due today, the paid one and the branch's are
// left out.
TEST_F(TInadimplenciaTest, ByCustomerTotalsAreTheTitlesOpenValues) {
    const QString texto = PorCliente(QStringLiteral("inadimplencia"), nullptr);
    Currency nominal, encargos, aberto;
    for (const QJsonObject& t : Titulos(QStringLiteral("status = 'A' and data_vencto_real < cast(:hoje as date)"))) {
        int dias = 0;
        Currency juros, multa, emAberto;
        TContasReceber::CalcularJurosMulta(&t, dias, juros, multa, emAberto);
        nominal += Valor(t, "valor_nominal") - Valor(t, "vr_abatimento");
        encargos += juros + multa;
        aberto += emAberto;
    }
    ASSERT_NE(nominal, Currency());
    EXPECT_EQ(Figuras(texto.section(QStringLiteral("Qtde de itens listados"), 1), QStringLiteral("TOTAIS:")),
              (QStringList{Dinheiro(nominal), Dinheiro(encargos), Dinheiro(aberto)}))
        << texto.toStdString();
    // The blocked customer's account, the seller of its sale; the person tax
    // number where the company one holds only blanks; no account: "Liberado".
    for (const char* s :
         {"COMERCIAL ATRASADA LTDA\\s+44\\.555\\.666/0001-81\\s+1932324400\\s+\\S+\\s+Bloqueado",
          "INA-3401-1\\s+PAULA REGINA MENDES", "MARIANA DOS SANTOS PRADO\\s+529\\.982\\.247-25\\s+\\d+\\s+Liberado"})
        EXPECT_TRUE(texto.contains(QRegularExpression(QString::fromUtf8(s)))) << s;
    for (const char* s : {"INA-3402-4", "INA-3404", "VAL-3405", "MERCEARIA VALINHOS"})
        EXPECT_FALSE(texto.contains(QLatin1String(s))) << s;
}

// One customer: its three overdue titles, the days each is late; one
// seller: only the titles of its sales.
TEST_F(TInadimplenciaTest, CustomerAndSellerFilters) {
    const QString cliente = PorCliente(QStringLiteral("inadimplencia_cliente"), [](TfrmDlgParamRelInadimplencia& d) {
        d.chkCliente->setChecked(true);
        d.edtCodCliente->SetText(QStringLiteral("31302"));
        d.edtCodClienteExit();
        EXPECT_EQ(d.edtCodCliente->Text(), QStringLiteral("031302"));
        EXPECT_EQ(d.edtNomeCliente->Text(), QStringLiteral("MARIANA DOS SANTOS PRADO"));
    });
    EXPECT_EQ(Figuras(cliente.section(QStringLiteral("Qtde de itens listados"), 1), QStringLiteral("TOTAIS:")).value(0),
              QStringLiteral("1.010,50"))
        << cliente.toStdString();
    EXPECT_TRUE(cliente.contains(QRegularExpression(QStringLiteral("Qtde de itens listados:\\s+3\\b"))));
    for (const auto& [documento, atraso] : {std::pair{"INA-3402-1", 3}, {"INA-3402-2", 10}, {"INA-3402-3", 25}})
        EXPECT_TRUE(cliente.contains(QRegularExpression(
            QStringLiteral("%1\\b.*\\s%2\\s+[\\d.]+,\\d\\d").arg(QLatin1String(documento)).arg(atraso))))
            << documento << '\n'
            << cliente.toStdString();

    const QString vendedor = PorCliente(QStringLiteral("inadimplencia_vendedor"), [](TfrmDlgParamRelInadimplencia& d) {
        d.chkVendedor->setChecked(true);
        d.edtCodVendedor->SetText(QStringLiteral("5"));
        d.edtCodVendedorExit();
        EXPECT_EQ(d.edtCodVendedor->Text(), QStringLiteral("005"));
    });
    const double soma =
        Numero(QStringLiteral("select cast(sum(cr.valor_nominal - coalesce(cr.vr_abatimento, 0)) as double precision) "
                              "from contasreceber cr "
                              "join notas n on (cr.venda_id = n.id) where cr.acodempresa = '1' and cr.status = 'A' and "
                              "cr.data_vencto_real < cast(:hoje as date) and n.acodvendedor = 5"),
               {{QStringLiteral("hoje"), Hoje()}});
    EXPECT_EQ(
        Figuras(vendedor.section(QStringLiteral("Qtde de itens listados"), 1), QStringLiteral("TOTAIS:")).value(0),
        Dinheiro(Currency(soma)));
    EXPECT_TRUE(vendedor.contains(QStringLiteral("INA-3401-2")));
    EXPECT_FALSE(vendedor.contains(QStringLiteral("INA-3402"))) << vendedor.toStdString();
}

// A checked filter without a known code is refused in Portuguese; nothing
// runs and what was typed stays.
TEST_F(TInadimplenciaTest, TheDialogRefusesAnUnknownCode) {
    const struct {
        const char* Caso;
        std::function<TztEdit*(TfrmDlgParamRelInadimplencia&)> Preparar;
        const char* Mensagem;
    } casos[] = {{"cliente",
                  [](TfrmDlgParamRelInadimplencia& d) {
                      d.chkCliente->setChecked(true);
                      d.edtCodCliente->SetText(QStringLiteral("999999"));
                      return d.edtCodCliente;
                  },
                  "Informe um cliente válido e tente novamente"},
                 {"vendedor",
                  [](TfrmDlgParamRelInadimplencia& d) {
                      d.chkVendedor->setChecked(true);
                      d.edtCodVendedor->SetText(QString());
                      return d.edtCodVendedor;
                  },
                  "Informe um vendedor válido e tente novamente"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        TFormPtr<TfrmDlgParamRelInadimplencia> d(TForm::Create<TfrmDlgParamRelInadimplencia>());
        TztEdit* campo = c.Preparar(*d);
        const QString digitado = campo->Text();
        QString erro;
        try {
            d->btnOkClick();
        } catch (const uAppCore::EValidationError& e) {
            erro = e.Message();
        }
        EXPECT_EQ(erro, QString::fromUtf8(c.Mensagem));
        EXPECT_EQ(campo->Text(), digitado);
    }
    EXPECT_TRUE(Textos.isEmpty());
    // Leaving an unknown code clears the name.
    TFormPtr<TfrmDlgParamRelInadimplencia> d(TForm::Create<TfrmDlgParamRelInadimplencia>());
    d->edtCodCliente->SetText(QStringLiteral("31301"));
    d->edtCodClienteExit();
    EXPECT_EQ(d->edtNomeCliente->Text(), QStringLiteral("COMERCIAL ATRASADA LTDA"));
    d->edtCodCliente->SetText(QStringLiteral("999999"));
    d->edtCodClienteExit();
    EXPECT_TRUE(d->edtNomeCliente->Text().isEmpty());
}

// Each month of the last year: what fell due and what of it was not
// received, worked out title by title by the receivables service; a title
// paid in full adds nothing not received.
TEST_F(TInadimplenciaTest, MonthlyDelinquencyEqualsTheTitles) {
    Conferir({"actRelInadimplenciaAnual", "inadimplencia_anual", nullptr, false, {}, "TOTAL"});
    const QString texto = Textos.value(0);
    std::map<int, std::pair<Currency, Currency>> meses;
    Currency receber, naoRecebido;
    const QString periodo = QStringLiteral(
                                "data_vencto between '%1' and '%2' and status <> 'C' and data_vencto < "
                                "cast(:hoje as date)")
                                .arg(Inicio.toString(Qt::ISODate), Fim.toString(Qt::ISODate));
    for (const QJsonObject& t : Titulos(periodo)) {
        int dias = 0;
        Currency juros, multa, aberto;
        TContasReceber::CalcularJurosMulta(&t, dias, juros, multa, aberto);
        const Currency devido =
            Valor(t, "valor_nominal") + juros + multa - Valor(t, "desconto") - Valor(t, "vr_abatimento");
        const Currency resta = std::max(devido - Valor(t, "valor_pago"), Currency());
        const QDate v = QDate(1899, 12, 30).addDays(qint64(t.value(QStringLiteral("data_vencto")).toDouble()));
        auto& m = meses[v.year() * 100 + v.month()];
        m.first += devido;
        m.second += resta;
        receber += devido;
        naoRecebido += resta;
    }
    ASSERT_FALSE(meses.empty());
    for (const auto& [chave, m] : meses) {
        const QString rotulo = TInadimplencia::RotuloMes(chave % 100, chave / 100);
        EXPECT_EQ(Figuras(texto, rotulo), (QStringList{Dinheiro(m.first), Dinheiro(m.second)})) << rotulo.toStdString();
        EXPECT_TRUE(texto.contains(rotulo + QStringLiteral(" ")) &&
                    texto.contains(TInadimplencia::Taxa(m.first, m.second)));
    }
    EXPECT_EQ(Figuras(texto, QStringLiteral("TOTAL")), (QStringList{Dinheiro(receber), Dinheiro(naoRecebido)}))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(TInadimplencia::Taxa(receber, naoRecebido)));
    EXPECT_TRUE(texto.contains(
        QStringLiteral("Período de %1 a %2")
            .arg(Inicio.toString(QStringLiteral("dd/MM/yyyy")), Fim.toString(QStringLiteral("dd/MM/yyyy")))));
}

// The nine bands always print, each with the count and value of the open
// overdue titles its days put in it by the band table, and the provision.
TEST_F(TInadimplenciaTest, RiskProfileBandsAgreeWithTheTable) {
    const QString texto = Direto("actRelPerfilRiscoCredito", QStringLiteral("perfil_risco"));
    std::map<QString, std::pair<int, Currency>> faixas;
    for (const fb::Row& r : Consultar(
             QStringLiteral(
                 "select datediff(day, data_vencto, cast(:hoje as date)), cast(valor_nominal as double precision) from "
                 "contasreceber where acodempresa = '1' and status = 'A' and data_vencto < cast(:hoje as date) and "
                 "coalesce(tipo_doc, '') <> 'T'"),
             {{QStringLiteral("hoje"), Hoje()}})) {
        auto& f = faixas[QLatin1String(TInadimplencia::FaixaDoAtraso(r[0].toInt()).Codigo)];
        ++f.first;
        f.second += Currency(r[1].toDouble());
    }
    Currency valor, provisao;
    for (const TFaixaRisco& f : TInadimplencia::Faixas()) {
        const auto [qtd, soma] = faixas[QLatin1String(f.Codigo)];
        const Currency p = TInadimplencia::Provisao(soma, f.Provisao);
        valor += soma;
        provisao += p;
        const QString linha = QStringLiteral("^\\s*%1\\s+%2\\s+%3\\s+%4\\s+%5\\s+%6\\s*$")
                                  .arg(QLatin1String(f.Codigo), QRegularExpression::escape(QLatin1String(f.Dias)))
                                  .arg(qtd)
                                  .arg(QRegularExpression::escape(Dinheiro(soma)),
                                       QRegularExpression::escape(FormatFloat(QStringLiteral("#,##0.0"), f.Provisao)),
                                       QRegularExpression::escape(Dinheiro(p)));
        EXPECT_TRUE(texto.contains(QRegularExpression(linha, QRegularExpression::MultilineOption)))
            << linha.toStdString() << '\n'
            << texto.toStdString();
    }
    EXPECT_GT(faixas.size(), 4u);  // the demo fills several bands
    EXPECT_EQ(Figuras(texto, QStringLiteral("Total")), (QStringList{Dinheiro(valor), Dinheiro(provisao)}));
}

// Six debtors late 5, 6, 30, 31, 180 and 181 days fall under AA, A, B, C, G
// and H; a debtor is listed under its oldest title's band with the sum of
// its overdue titles; type "T" titles and the branch's never count.
TEST_F(TInadimplenciaTest, DebtorsUnderTheirOldestTitlesBand) {
    const struct {
        int Atraso;
        const char* Faixa;
    } casos[] = {{5, "AA"}, {6, "A"}, {30, "B"}, {31, "C"}, {180, "G"}, {181, "H"}};
    int codigo = 31390;
    for (const auto& c : casos) {
        ++codigo;
        Executar(
            QStringLiteral("insert into cliente (acodcliente, acodempresa, anome, atipo) values (:c, '1', :n, "
                           "'F')"),
            {{QStringLiteral("c"), codigo}, {QStringLiteral("n"), QStringLiteral("DEVEDOR %1 DIAS").arg(c.Atraso)}});
        // A newer title beside the oldest one: only the oldest decides.
        for (const int atraso : {c.Atraso, 2})
            Executar(QStringLiteral(
                         "insert into contasreceber (id, acodempresa, documento, desdobramento, tipo_doc, cliente_id, "
                         "data_emissao, data_vencto, data_vencto_real, status, valor_nominal, valor_original) values "
                         "(gen_id(cr_idgen, 1), '1', 'DEV', :p, 'D', :c, :v, :v, :v, 'A', 100, 100)"),
                     {{QStringLiteral("c"), codigo},
                      {QStringLiteral("p"), QString::number(atraso)},
                      {QStringLiteral("v"), Hoje().addDays(-atraso)}});
    }
    const QString texto = Direto("actRelListagemDevedores", QStringLiteral("devedores"));
    std::map<QString, QString> faixaDe;
    QString faixa;
    static const QRegularExpression cabecalho(QStringLiteral("^\\s*(AA|A|B|C|D|E|F|G|H)\\s*$"));
    for (const QString& l : texto.split(u'\n')) {
        if (const auto m = cabecalho.match(l); m.hasMatch()) faixa = m.captured(1);
        static const QRegularExpression devedor(QStringLiteral("^\\s*(\\d+)\\s+(.+?)\\s+(\\d+)\\s+([\\d.]+,\\d\\d)"));
        if (const auto m = devedor.match(l); m.hasMatch())
            faixaDe[m.captured(2)] = faixa + QLatin1Char('|') + m.captured(4);
    }
    for (const auto& c : casos)
        EXPECT_EQ(faixaDe[QStringLiteral("DEVEDOR %1 DIAS").arg(c.Atraso)],
                  QLatin1String(c.Faixa) + QStringLiteral("|200,00"))
            << c.Atraso << '\n'
            << texto.toStdString();
    EXPECT_EQ(faixaDe[QStringLiteral("COMERCIAL ATRASADA LTDA")], QStringLiteral("H|3.400,00"));
    EXPECT_EQ(faixaDe[QStringLiteral("MARIANA DOS SANTOS PRADO")], QStringLiteral("B|1.010,50"));
    EXPECT_EQ(faixaDe.count(QStringLiteral("TRANSPORTES RIO PARDO LTDA")), 0u);
    EXPECT_EQ(faixaDe.count(QStringLiteral("MERCEARIA VALINHOS EIRELI")), 0u);
    const double total = Numero(
        QStringLiteral("select cast(sum(valor_nominal) as double precision) from contasreceber cr join cliente c on "
                       "(cr.cliente_id = c.acodcliente) where cr.acodempresa = '1' and cr.status = 'A' and "
                       "coalesce(cr.tipo_doc, '') "
                       "<> 'T' and cr.data_vencto_real < cast(:hoje as date)"),
        {{QStringLiteral("hoje"), Hoje()}});
    EXPECT_EQ(Figuras(texto.section(QStringLiteral("Qtde de itens listados"), 1), QStringLiteral("Total")),
              QStringList{Dinheiro(Currency(total))})
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QString::fromUtf8("A cor vermelha indica")));
}
