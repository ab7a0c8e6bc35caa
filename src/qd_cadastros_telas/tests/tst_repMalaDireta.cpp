#include "../../qd_telas_base/tests/BancoRelatorios.h"

#include <DateUtils.h>
#include <QdTesting.h>
#include <SysUtils.h>
#include <repMalaDireta.h>

#include <QFile>

#include <gtest/gtest.h>

namespace tst_repMalaDireta_impl {

class TqrMalaDiretaTest : public TBancoRelatorios {
protected:
    TqrMalaDiretaTest() {
        Executar(QStringLiteral(
            "insert into cliente (acodcliente, acodempresa, anome, aendereco, nnumero, abairro, acidade, auf, acep, "
            "aendereco2, nnumero2, abairro2, acidade2, auf2, acep2, afone) values (1, '1', 'ANA LIMA', "
            "'RUA DAS FLORES', 10, 'CENTRO', 'FORTALEZA', 'CE', '60000000', 'AV. BEIRA MAR', null, 'MEIRELES', "
            "'FORTALEZA', 'CE', '60165121', '(85) 9999-0000')"));
        Executar(QStringLiteral("insert into cliente (acodcliente, acodempresa, anome) values (2, '1', 'BRUNO')"));
        // document, customer, issued, due, status, nominal value; the clock says 13/12/2026
        const char* const titulos[] = {
            "'D-30', 1, '2026-10-01', '2026-11-13', 'A', 1000",    // 30 days late
            "'D-1', 1, '2026-11-01', '2026-12-12', 'A', 1234.56",  // due yesterday
            "'D-0', 1, '2026-11-01', '2026-12-13', 'A', 50",       // due today: not yet late
            "'PAGO', 1, '2026-10-01', '2026-11-01', 'P', 70",      // settled
            "'B-1', 2, '2026-11-01', '2026-12-10', 'P', 80",
        };
        for (const char* t : titulos)
            Executar(QStringLiteral("insert into contasreceber (documento, cliente_id, data_emissao, data_vencto, "
                                    "status, valor_nominal, acodempresa) values (%1, '1')")
                         .arg(QString::fromLatin1(t)));
    }
    // The letters of Clientes, prepared.
    TQRPreparedReport Cartas(const QStringList& Clientes, int TipoEndereco = 1) {
        FRelatorio = std::make_unique<TqrMalaDireta>();
        FRelatorio->SetVersaoSistema(QString::fromLatin1(VersaoRelatorios));
        FRelatorio->QRStringsBand1->Items = Clientes;
        FRelatorio->TipoEndereco = TipoEndereco;
        return FRelatorio->Prepare();
    }
    // The texts of the letter's band (its titles' columns one line each) and
    // of its totals.
    static QStringList Carta(const TQRPreparedReport& R) { return TextosDaBanda(R, QStringLiteral("QRStringsBand1")); }
    static QStringList Totais(const TQRPreparedReport& R) {
        QStringList totais = TextosDaBanda(R, QStringLiteral("QRStringsBand1Child"));
        return totais.mid(1, 4);
    }
    std::unique_ptr<TqrMalaDireta> FRelatorio;
};

}  // namespace tst_repMalaDireta_impl

using namespace tst_repMalaDireta_impl;

// Each overdue open title with its days late; with no rates interest and
// fine print 0,00 and the total is the nominal value.
TEST_F(TqrMalaDiretaTest, OverdueTitlesWithoutRatesPrintTheirNominalValues) {
    const TQRPreparedReport r = Cartas({QStringLiteral("1")});
    const QString carta = Carta(r).join(u'|');
    // Each column's title, then its lines, one per title.
    for (const char* coluna :
         {"Ord|01|02", "No. Documento|D-30|D-1", "Vencimento|13/11/2026|12/12/2026", "Dias Atraso|30|1",
          "Valor Nominal|1.000,00|1.234,56", "Juros|0,00|0,00", "Multa|0,00|0,00", "Total|1.000,00|1.234,56"})
        EXPECT_TRUE(carta.contains(QString::fromLatin1(coluna))) << coluna << " in " << carta.toStdString();
    EXPECT_EQ(Totais(r), (QStringList{"2.234,56", "0,00", "0,00", "2.234,56"}));
    EXPECT_TRUE(carta.contains(QStringLiteral("Nome|ANA LIMA|Endereço|RUA DAS FLORES, 10|Bairro|CENTRO")));
    EXPECT_FALSE(carta.contains(QStringLiteral("D-0"))) << "due today is not late yet";
}

// Monthly interest spread over 30 days and a fine on the nominal value,
// each cut to the cent; the totals add what is printed.
TEST_F(TqrMalaDiretaTest, InterestAndFineFollowTheCompanyRates) {
    Executar(QStringLiteral("update tabparam set njurosmora = 3, npercmulta = 2 where acodempresa = '1'"));
    AjustesRelatorio(false, false, false);
    const TQRPreparedReport r = Cartas({QStringLiteral("1")});
    const QString carta = Carta(r).join(u'|');
    EXPECT_TRUE(carta.contains(QStringLiteral("Juros|30,00|1,23|Multa|20,00|24,69|Total|1.050,00|1.260,48")))
        << carta.toStdString();
    EXPECT_EQ(Totais(r), (QStringList{"2.234,56", "31,23", "44,69", "2.310,48"}));
}

TEST_F(TqrMalaDiretaTest, TheSecondAddressPrintsItsNumberOnlyWhenThereIsOne) {
    const struct {
        QVariant Numero;
        const char* Endereco;
    } casos[] = {{QVariant(), "AV. BEIRA MAR"}, {500, "AV. BEIRA MAR, 500"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Endereco);
        Executar(QStringLiteral("update cliente set nnumero2 = :n where acodcliente = 1"),
                 {{QStringLiteral("n"), c.Numero}});
        const QStringList carta = Carta(Cartas({QStringLiteral("1")}, 2));
        EXPECT_TRUE(carta.contains(QString::fromLatin1(c.Endereco))) << carta.join(u'|').toStdString();
        EXPECT_TRUE(carta.contains(QStringLiteral("MEIRELES")));
    }
}

// The letter is dated the day the station prints it, also late at night.
TEST_F(TqrMalaDiretaTest, TheLetterCarriesTheStationsLocalDate) {
    QdTeste::Relogio().Definir(EncodeDate(2026, 12, 13) + EncodeTime(22, 0, 0, 0).Value());
    const QStringList carta = Carta(Cartas({QStringLiteral("1")}));
    EXPECT_TRUE(carta.contains(QStringLiteral("FORTALEZA, 13  de  dezembro  de  2026")))
        << carta.join(u'|').toStdString();
}

// One letter a page, in the order given; a customer without overdue titles
// gets an empty list and zero totals.
TEST_F(TqrMalaDiretaTest, EachCustomerGetsALetterOfHisOwnAndRendersToPdf) {
    const TQRPreparedReport r = Cartas({QStringLiteral("2"), QStringLiteral("1")});
    ASSERT_EQ(r.PageCount(), 2);
    EXPECT_EQ(Totais(r).mid(0, 4), (QStringList{"0,00", "0,00", "0,00", "0,00"}));
    QdTeste::TPastaTemporaria pasta;
    const QString pdf = pasta.Arquivo(QStringLiteral("cartas.pdf"));
    r.ExportToPdf(pdf);
    QFile arquivo(pdf);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    EXPECT_TRUE(arquivo.read(5).startsWith("%PDF-"));
    if (const QString fotos = qEnvironmentVariable("QD_FOTOS"); !fotos.isEmpty())
        r.ExportToPng(fotos + QStringLiteral("/mala_direta.png"), 1, 96);
}
