// What a sale without an order receives at once, with no screen: the cash
// into the chosen account, the card as its administrator's receivable with
// his fee and his day, each tied to the note.
#include "../tests/NotaTeste.h"

#include <QdTesting.h>
#include <uAppCore.h>
#include <uRecebimentosVenda.h>
#include <SysUtils.h>

#include <QDate>

#include <cmath>

#include <gtest/gtest.h>

namespace tst_uRecebimentosVenda_impl {

using RecebimentosVenda::TPagamento;

class TRecebimentosVendaTest : public TBancoNegocio {
protected:
    TRecebimentosVendaTest() {
        // The sale's clerk: the cash goes in under the sale screen's option.
        NovoUsuario(7, QStringLiteral("BALCAO"));
        Conceder(7, QStringLiteral("EMI_NF_VENDA"));
        Logar(7);
        // Cash, a term means, and three cards of administrator 900 (brand 90,
        // its table from January): credit, debit, and one with no brand.
        Meio(1, "01", "DINHEIRO", 4, "01", {}, {});
        Meio(2, "02", "DUPLICATA", 0, "14", {}, {});
        Meio(3, "03", "CARTAO CREDITO", 20, "03", 900, 90);
        Meio(4, "04", "CARTAO DEBITO", 52, "04", 900, 90);
        Meio(5, "08", "CARTAO SEM BANDEIRA", 20, "03", 900, {});
        Meio(6, "09", "CARTAO SEM ADM", 20, "03", {}, {});
        Meio(7, "10", "CARTAO ELO", 20, "03", 900, 91);
        Meio(8, "11", "CARTAO PARCELADO", 16, "03", 900, 90);
        Executar(QStringLiteral("insert into cliente (acodcliente, acodempresa, anome, tipo_cadastro, "
                                "qtde_dias_ger_cr_adm, perc_taxa_deb, perc_taxa_cred) values (900, '1', "
                                "'REDE CARTOES S.A.', 'A', 30, 1.1, 3.5)"));
        Executar(QStringLiteral("insert into cliente (acodcliente, acodempresa, anome) values (7, '1', 'JOSE')"));
        Executar(QStringLiteral("insert into cartoes_bandeiras (id, descricao) values (90, 'VISA')"));
        Executar(QStringLiteral("insert into cartoes_bandeiras (id, descricao) values (91, 'ELO')"));
        Executar(QStringLiteral("insert into cartoes_parcelas (id, codigo, descricao, dt_ini, adm_id, bandeira_id) "
                                "values (1, 1, 'REDE VISA', '2026-01-01', 900, 90)"));
        Executar(QStringLiteral("insert into cartoes_parcelas_tx (id, cartoes_parcelas_id, num_parcelas, taxa) "
                                "values (1, 1, 0, 1.59)"));
        Executar(QStringLiteral("insert into cartoes_parcelas_tx (id, cartoes_parcelas_id, num_parcelas, taxa) "
                                "values (2, 1, 1, 2.99)"));
        // The ELO table only starts next year.
        Executar(QStringLiteral("insert into cartoes_parcelas (id, codigo, descricao, dt_ini, adm_id, bandeira_id) "
                                "values (2, 2, 'REDE ELO', '2027-01-01', 900, 91)"));
        Executar(QStringLiteral("insert into cartoes_parcelas_tx (id, cartoes_parcelas_id, num_parcelas, taxa) "
                                "values (3, 2, 1, 3.29)"));
        Executar(QStringLiteral("insert into contas (id, nome, numero, saldoinicial, saldo, tipo, permite_saldo_negat, "
                                "limite, check_limite, bloqueada, acodempresa) values (500, 'CAIXA LOJA', '1', 0, 0, "
                                "'D', 'T', 0, 'F', 'F', '1')"));
        // The sale's note, of the current company, and one of company 2.
        Executar(QStringLiteral("insert into notas (id, documento, serie, acodempresa, tipo) values (4321, '000123', "
                                "'1', '1', 'S')"));
        Executar(QStringLiteral("insert into notas (id, documento, serie, acodempresa, tipo) values (4322, '000123', "
                                "'1', '2', 'S')"));
    }
    void Meio(int Id, const char* Codigo, const char* Descricao, int Flags, const char* NFe, const QVariant& Adm,
              const QVariant& Bandeira) {
        Executar(QStringLiteral("update or insert into formas_pgto (id, codigo, descricao, flags, acodnfce, "
                                "adm_cartao_id, bandeira_id, linativo) values (:id, :c, :d, :f, :n, :a, :b, 'F') "
                                "matching (codigo)"),
                 {{QStringLiteral("id"), 9000 + Id},
                  {QStringLiteral("c"), QString::fromLatin1(Codigo)},
                  {QStringLiteral("d"), QString::fromLatin1(Descricao)},
                  {QStringLiteral("f"), Flags},
                  {QStringLiteral("n"), QString::fromLatin1(NFe)},
                  {QStringLiteral("a"), Adm},
                  {QStringLiteral("b"), Bandeira}});
    }
    RecebimentosVenda::TRecebimentos Venda(QList<TPagamento> Pagamentos) {
        RecebimentosVenda::TRecebimentos r;
        r.NotaId = 4321;
        r.Documento = QStringLiteral("000123");
        r.Data = EncodeDate(2026, 12, 13);
        r.Cliente = 7;
        r.Conta = 500;
        r.Usuario = 0;
        r.Direito = QStringLiteral("EMI_NF_VENDA");
        r.Pagamentos = Pagamentos;
        return r;
    }
    void Lancar(const QList<TPagamento>& Pagamentos) {
        IConnectionSessionPtr sessao = NovaSessaoIniciada();
        RecebimentosVenda::Lancar(*sessao, Venda(Pagamentos));
        sessao->Commit();
    }
    QString Valor(const QString& Sql) {
        const QList<fb::Row> linhas = Consultar(Sql);
        QStringList r;
        for (const fb::Row& l : linhas) {
            QStringList c;
            for (const QVariant& v : l) c << v.toString();
            r << c.join(QLatin1Char('|'));
        }
        return r.join(QLatin1Char(';'));
    }
    static Currency Centavos(qint64 C) { return Currency::FromUnits(C * 100); }
    // The net in cents of Centavos less Taxa percent, rounded to the cent.
    static qint64 Liquido(qint64 C, double Taxa) { return C - std::llround(C * Taxa / 100.0); }
};

}  // namespace tst_uRecebimentosVenda_impl

using namespace tst_uRecebimentosVenda_impl;

// Half in cash, half by credit card: one entry of the cash half in the
// account; the card half is the administrator's receipt (sale, fee, net)
// and his title of the net, due thirty days after the sale.
TEST_F(TRecebimentosVendaTest, CashGoesToTheAccountAndTheCardToItsAdministrator) {
    Lancar({{QStringLiteral("01"), Centavos(12345)}, {QStringLiteral("03"), Centavos(12345)}});
    EXPECT_EQ(Valor(QStringLiteral("select conta_id, cast(valor * 100 as integer), nota_id from historicocontas")),
              QStringLiteral("500|12345|4321"));
    const qint64 liquido = Liquido(12345, 2.99);
    EXPECT_EQ(liquido, 11976);
    EXPECT_EQ(Valor(QStringLiteral("select adm_id, cliente_id, tipo, bandeira_id, cast(vr_venda * 100 as integer), "
                                   "cast(perc_taxa_adm * 100 as integer), cast(vr_liq * 100 as integer), nota_id, "
                                   "trim(acodempresa), status from recbto_eletr")),
              QStringLiteral("900|7|CC|90|12345|299|%1|4321|1|A").arg(liquido));
    const QString vencimento = QDate(2026, 12, 13).addDays(30).toString(Qt::ISODate);
    EXPECT_EQ(Valor(QStringLiteral("select c.cliente_id, c.tipo_doc, cast(c.valor_nominal * 100 as integer), "
                                   "cast(c.data_emissao as varchar(10)), cast(c.data_vencto as varchar(10)), c.venda_id, trim(c.acodempresa), c.status, "
                                   "c.recbto_eletr_id - r.id from contasreceber c join recbto_eletr r on "
                                   "r.id = c.recbto_eletr_id")),
              QStringLiteral("900|T|%1|2026-12-13|%2|4321|1|A|0").arg(liquido).arg(vencimento));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from contasreceber")), QStringLiteral("1"));
}

// The fee by the means: debit takes instalment 0 of the brand's table, a
// card with no brand the administrator's own credit fee; a term means (a
// card in instalments too) posts nothing here: its instalments do.
TEST_F(TRecebimentosVendaTest, TheFeeFollowsTheMeans) {
    const struct {
        const char* Forma;
        int Taxa;  // hundredths of a percent, as the table keeps it
        const char* Tipo;
    } casos[] = {{"04", 159, "CD"}, {"08", 350, "CC"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Forma);
        Executar(QStringLiteral("delete from contasreceber"));
        Executar(QStringLiteral("delete from recbto_eletr"));
        Lancar({{QString::fromLatin1(c.Forma), Centavos(9999)}, {QStringLiteral("02"), Centavos(5000)}});
        EXPECT_EQ(Valor(QStringLiteral("select tipo, cast(perc_taxa_adm * 100 as integer), cast(vr_liq * 100 as "
                                       "integer) from recbto_eletr")),
                  QStringLiteral("%1|%2|%3")
                      .arg(QLatin1String(c.Tipo))
                      .arg(c.Taxa)
                      .arg(Liquido(9999, c.Taxa / 100.0)));
        EXPECT_EQ(Valor(QStringLiteral("select cast(valor_nominal * 100 as integer) from contasreceber")),
                  QString::number(Liquido(9999, c.Taxa / 100.0)));
    }
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from historicocontas")), QStringLiteral("0"));
    // A card paid in instalments is a term means: its instalments post it.
    Executar(QStringLiteral("delete from contasreceber"));
    Executar(QStringLiteral("delete from recbto_eletr"));
    Lancar({{QStringLiteral("11"), Centavos(9999)}});
    EXPECT_EQ(Valor(QStringLiteral("select (select count(*) from contasreceber) + (select count(*) from recbto_eletr) "
                                   "from rdb$database")),
              QStringLiteral("0"));
}

// A card nobody pays is refused before anything is written, naming the
// means, as is a card whose table is not yet in force or an unknown means.
TEST_F(TRecebimentosVendaTest, ACardWithoutAdministratorOrTableIsRefused) {
    const struct {
        const char* Forma;
        const char* Mensagem;
    } casos[] = {
        {"09",
         "A forma de pagamento 09-CARTAO SEM ADM é cartão e não tem administradora. Informe a administradora no "
         "cadastro de formas de pagamento e tente novamente."},
        {"10",
         "A tabela de taxas de parcelamento da administradora REDE CARTOES S.A., bandeira ELO vale a partir de "
         "01/01/2027 (forma de pagamento 10-CARTAO ELO)."},
        {"77", "Forma de pgto (77) não localizada."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Forma);
        IConnectionSessionPtr sessao = NovaSessaoIniciada();
        QString mensagem;
        try {
            RecebimentosVenda::Lancar(
                *sessao, Venda({{QStringLiteral("01"), Centavos(1000)}, {QString::fromLatin1(c.Forma), Centavos(1000)}}));
        } catch (const Exception& E) {
            mensagem = E.Message();
        }
        EXPECT_EQ(mensagem, QString::fromUtf8(c.Mensagem));
        sessao->Commit();
        EXPECT_EQ(Valor(QStringLiteral("select (select count(*) from historicocontas) + (select count(*) from "
                                       "recbto_eletr) from rdb$database")),
                  QStringLiteral("0"));
    }
}

// Company 2's note given to company 1's sale: neither the cash nor the card
// is posted, so no money of this company hangs on another company's note.
TEST_F(TRecebimentosVendaTest, AnotherCompanysNoteIsRefused) {
    IConnectionSessionPtr sessao = NovaSessaoIniciada();
    RecebimentosVenda::TRecebimentos r = Venda({{QStringLiteral("01"), Centavos(1000)}, {QStringLiteral("03"), Centavos(1000)}});
    r.NotaId = 4322;
    QString mensagem;
    try {
        RecebimentosVenda::Lancar(*sessao, r);
    } catch (const Exception& E) {
        mensagem = E.Message();
    }
    sessao->Commit();
    EXPECT_EQ(mensagem, QString::fromUtf8("A nota 4322 não é da empresa atual: nada foi gravado para ela."));
    EXPECT_EQ(Valor(QStringLiteral("select (select count(*) from historicocontas) + (select count(*) from "
                                   "recbto_eletr) + (select count(*) from contasreceber) from rdb$database")),
              QStringLiteral("0"));
}
