// The fiscal-note listings of a period over a month of hand-made notes,
// prepared and read back from their PDF, and their dialogs launching them
// through the report service: which notes each layout and filter lists, and
// the sums against hand sums.
#include "BancoConNotas.h"

#include <CustomEdit.h>
#include <DateUtils.h>
#include <dmRelatorios.h>
#include <fmDlgCustomParamRelNotasFiscaisNoPeriodo.h>
#include <frPeriodo.h>
#include <repNotas.h>
#include <ztIBQuery.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

namespace tst_repNotas_impl {

class TRelNotasTest : public TBancoConNotas {
protected:
    TRelNotasTest() {
        for (const char* p : {"NOTASSAIDA", "NOTASCOMPRA", "CLIENTES"}) Direito(p);
        Logar(8);  // the rights are read at log-on
        Executar(QStringLiteral("insert into fornecedor (acodfornecedor, arazaosocial, afantasia, atipo, "
                                "atipocadastro, acodempresa, cod_pais, linativo, nnumero) values (43, "
                                "'DISTRIBUIDORA NORTE LTDA', 'NORTE', 'J', 'F', '1', '1058', 'F', 0)"));
        for (const auto& [codigo, descricao] :
             {std::pair{"1.102", "COMPRA PARA COMERCIALIZACAO"}, std::pair{"2.102", "COMPRA FORA DO ESTADO"},
              std::pair{"5.102", "VENDA DE MERCADORIA"}, std::pair{"5102", "VENDA DE MERCADORIA"},
              std::pair{"6.102", "VENDA FORA DO ESTADO"},
              std::pair{"5.405", "VENDA COM ST"}})
            Executar(QStringLiteral("update or insert into operacoes (acodnatope, adescnatope) values (:c, :d) "
                                    "matching (acodnatope)"),
                     {{QStringLiteral("c"), QLatin1String(codigo)}, {QStringLiteral("d"), QLatin1String(descricao)}});
        // Entries: 501 issued in October and entered in November; 503 at the second rate, late-regular.
        NotaFiscal(21, "E", "55", "E", 501, "2026-10-30 10:00:00", "1102", 42, 1000, 1000, 180, 50, 10);
        Executar(QStringLiteral("update notas set dentsaid = '2026-11-02 08:00:00' where id = 21"));
        NotaFiscal(22, "E", "01", "E", 502, "2026-11-10 10:00:00", "1102", 42, 500, 500, 60, 0, 0);
        NotaFiscal(23, "E", "55", "T", 503, "2026-11-12 10:00:00", "2102", 43, 300, 0, 0, 0, 0);
        Executar(QStringLiteral("update notas set base_calc_2 = 300, vr_icms_2 = 36 where id = 23"));
        NotaFiscal(24, "E", "01", "C", 504, "2026-11-15 10:00:00", "1102", 42, 999, 999, 99, 0, 0);
        NotaFiscal(25, "E", "01", "E", 505, "2026-11-15 10:00:00", "1102", 42, 777, 777, 77, 0, 0);
        Executar(QStringLiteral("update notas set acodempresa = '2' where id = 25"));
        // Exits: 603 to no customer; 604 cancelled; 605 of kind R.
        NotaFiscal(31, "S", "01", "E", 601, "2026-11-04 10:00:00", "5102", 7, 200, 200, 36, 0, 0);
        NotaFiscal(32, "S", "01", "E", 602, "2026-11-06 23:59:00", "6102", 7, 400, 400, 48, 20, 0);
        NotaFiscal(33, "S", "02", "E", 603, "2026-11-08 10:00:00", "5405", 0, 50, 0, 0, 0, 0);
        NotaFiscal(34, "S", "01", "C", 604, "2026-11-09 10:00:00", "5102", 7, 888, 888, 88, 0, 0);
        NotaFiscal(35, "S", "01", "E", 605, "2026-11-09 10:00:00", "5102", 7, 66, 66, 6, 0, 0);
        Executar(QStringLiteral("update notas set especie = 'R' where id = 35"));
        // An NF-e and a CF-e: the electronic models list by default like the others.
        NotaFiscal(36, "S", "55", "E", 606, "2026-11-07 10:00:00", "5102", 7, 150, 150, 18, 0, 0);
        NotaFiscal(37, "S", "59", "E", 607, "2026-11-07 11:00:00", "5405", 0, 40, 0, 0, 0, 0);
        FServico.RegistrarRelatorio(QStringLiteral("TqrNotas"), &TqrNotas::Visualizar);
        FServico.RegistrarRelatorio(QStringLiteral("TqrNotas_Sintetico"), &TqrNotas_Sintetico::Visualizar);
        FServico.RegistrarRelatorio(QStringLiteral("TqrNotasSaida"), &TqrNotasSaida::Visualizar);
        FServicoAnterior = Relatorios;
        Relatorios = &FServico;
        QRSetPreviewInterface([this](TQuickRep& R, bool) {
            auto* g = dynamic_cast<TqrGenHeader*>(&R);
            Previstos << (g ? g->Titulo() + QLatin1Char('\n') : QString()) + Texto(R);
        });
    }
    ~TRelNotasTest() override {
        QRSetPreviewInterface(nullptr);
        Relatorios = FServicoAnterior;
    }

    void NotaFiscal(int Id, const char* Tipo, const char* Modelo, const char* Status, int Documento,
                    const char* Emissao, const char* Cfop, int Participante, double Valor, double Base, double Icms,
                    double Ipi, double Frete) {
        Nota(Id, Tipo, Modelo, Status, Documento, Emissao, Valor,
             {{QStringLiteral("cfop"), QLatin1String(Cfop)},
              {QStringLiteral("especie"), QStringLiteral("N")},
              {QStringLiteral("base_icms_normal"), Base},
              {QStringLiteral("vr_icms_normal"), Icms},
              {QStringLiteral("valor_ipi"), Ipi},
              {QStringLiteral("valor_frete"), Frete}});
        if (Participante > 0)
            Executar(QStringLiteral("update notas set %1 = :p where id = :id")
                         .arg(QLatin1String(*Tipo == 'S' ? "acodcliente" : "acodfornecedor")),
                     {{QStringLiteral("p"), Participante}, {QStringLiteral("id"), Id}});
    }

    // The PDF's text, blanks collapsed.
    QString Texto(TQuickRep& R) {
        const QString pdf = FPasta.Arquivo(QStringLiteral("notas.pdf"));
        R.ExportToPdf(pdf);
        if (const QString fotos = qEnvironmentVariable("QD_FOTOS"); !fotos.isEmpty())
            R.Prepare().ExportToPng(QDir(fotos).filePath(QStringLiteral("notas_periodo_%1.png").arg(++FFotos)), 0, 96);
        return QdTeste::TextoDoPdf(pdf).replace(QRegularExpression(QStringLiteral("[ \\t]+")), QStringLiteral(" "));
    }

    static QVariant Dia(int D, int M = 11) { return QVariant::fromValue(EncodeDate(2026, Word(M), Word(D))); }

    TRelatorios FServico;
    TRelatorios* FServicoAnterior{};
    QStringList Previstos;
    int FFotos = 0;
};

struct TCasoListagem {
    const char* Nome;
    TLayoutNotasPeriodo Layout;
    const char* CFOPs;
    int TiposDoc, Participante;
    bool PorDataEntSai;
    const char* Total;  // the listing's total line
    std::vector<const char*> Lista, NaoLista;
};

}  // namespace tst_repNotas_impl

using namespace tst_repNotas_impl;

// Cancelled notes, the branch's, kind R and other directions never list; the
// ICMS of the second rate adds to the first; the date goes by issue or by
// entry; the CFOP list and the kinds select as the dialog asks.
TEST_F(TRelNotasTest, EachListingSumsTheNotesItsFilterSelects) {
    using enum TLayoutNotasPeriodo;
    const TCasoListagem casos[] = {
        {"entries by issue", Entradas, "", 3, 0, false, "TOTAL: 800,00 800,00 96,00 0,00 0,00",
         {"502/1", "503/1", "SUBTOTAL FORNECEDOR: 500,00 500,00 60,00 0,00 0,00", "DISTRIBUIDORA NORTE LTDA",
          "COMPRA FORA DO ESTADO"},
         {"501/1", "504/1", "505/1", "601/1"}},
        {"entries by entry date", Entradas, "", 3, 0, true, "TOTAL: 1.800,00 1.800,00 276,00 50,00 10,00",
         {"501/1", "SUBTOTAL FORNECEDOR: 1.500,00 1.500,00 240,00 50,00 10,00", "SUBTOTAL: 300,00 300,00 36,00"},
         {"504/1"}},
        {"entries of one supplier", Entradas, "", 3, 43, true, "TOTAL: 300,00 300,00 36,00 0,00 0,00", {"503/1"},
         {"501/1", "502/1"}},
        {"entries of one CFOP", Entradas, "2102", 3, 0, true, "TOTAL: 300,00 300,00 36,00 0,00 0,00", {"503/1"},
         {"501/1"}},
        // The synthetic layout sums every model as the analytic one does
        // (the NF-e 501 and 503 too), one line per supplier.
        {"entries synthetic", EntradasSintetico, "", 3, 0, true, "TOTAL: 1.800,00 1.800,00 276,00 50,00 10,00",
         {"00042 METALURGICA SOUZA LTDA 1.500,00 1.500,00 240,00 50,00 10,00", "300,00 300,00 36,00"}, {"502/1"}},
        {"exits of two CFOPs", Saidas, "5102,6102", 3, 0, false, "TOTAL: 750,00 750,00 102,00 20,00 0,00",
         {"601/1", "602/1", "606/1", "SUBTOTAL CLIENTE: 350,00", "MARIA APARECIDA DOS SANTOS"},
         {"603/1", "604/1", "605/1", "607/1"}},
        // A blank after the comma keeps its code apart: " 6102" is no CFOP.
        {"exits with a blank code", Saidas, "5102, 6102", 3, 0, false, "TOTAL: 350,00 350,00 54,00 0,00 0,00",
         {"601/1", "606/1"}, {"602/1"}},
        {"exits of every CFOP", Saidas, "", 0, 0, false, "TOTAL: 840,00 750,00 102,00 20,00 0,00",
         {"603/1", "(CONSUMIDOR)", "606/1", "607/1"}, {"604/1"}},
        {"exit receipts only", Saidas, "", 2, 0, false, "TOTAL: 40,00 0,00 0,00 0,00 0,00", {"607/1"},
         {"601/1", "606/1"}},
        {"exits of one customer", Saidas, "", 3, 7, false, "TOTAL: 750,00", {"602/1", "606/1"}, {"603/1"}},
    };
    for (const TCasoListagem& c : casos) {
        SCOPED_TRACE(c.Nome);
        std::unique_ptr<TqrCustomNotasPeriodo> r;
        switch (c.Layout) {
            case Entradas: r = std::make_unique<TqrNotas>(); break;
            case EntradasSintetico: r = std::make_unique<TqrNotas_Sintetico>(); break;
            case Saidas: r = std::make_unique<TqrNotasSaida>(); break;
        }
        r->Filtro = {QLatin1String(c.CFOPs), Dia(1), Dia(30), c.TiposDoc, c.Participante, c.PorDataEntSai};
        const QString t = Texto(*r);
        EXPECT_TRUE(t.contains(QLatin1String(c.Total))) << t.toStdString();
        EXPECT_TRUE(t.contains(QStringLiteral("Período de 01/11/26 a 30/11/26"))) << t.toStdString();
        for (const char* s : c.Lista) EXPECT_TRUE(t.contains(QString::fromUtf8(s))) << s << '\n' << t.toStdString();
        for (const char* s : c.NaoLista) EXPECT_FALSE(t.contains(QLatin1String(s))) << s << '\n' << t.toStdString();
    }
}

// The exit dialog: the typed list goes to the report as typed; the code
// checked on leaving; the print right asked at Ok; the dialog stays open.
TEST_F(TRelNotasTest, ExitDialogLaunchesTheListingAndRefusesWhatItCannotUse) {
    auto* f = Abrir<TfrmDlgParamRelNotasFiscaisSaiNoPeriodo>();
    f->fmePeriodo1->SetDataInicial(Dia(1));
    f->fmePeriodo1->SetDataFinal(Dia(30));
    // The quote never gets into the edit.
    f->edtCFOPs->setFocus();
    QTest::keyClicks(f->edtCFOPs, QStringLiteral("5102',6102"));
    EXPECT_EQ(f->edtCFOPs->Text(), QStringLiteral("5102,6102"));
    f->rgpTipoData[1]->setChecked(true);
    f->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    ASSERT_EQ(Previstos.size(), 1);
    EXPECT_TRUE(Previstos[0].startsWith(QStringLiteral("RELAÇÃO DE NOTAS SAIDA - Por Data de Saida")));
    EXPECT_TRUE(Previstos[0].contains(QStringLiteral("TOTAL: 750,00 750,00 102,00 20,00 0,00"))) << Previstos[0].toStdString();
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(Caixas.Caixas().isEmpty());

    // Pasted, it is refused at Ok with the text left as it was.
    f->edtCFOPs->SetText(QStringLiteral("5102'"));
    f->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    EXPECT_EQ(Previstos.size(), 1);
    EXPECT_TRUE(Caixas.Ultima().Texto.contains(QStringLiteral("só com números"))) << Caixas.Ultima().Texto.toStdString();
    EXPECT_EQ(f->edtCFOPs->Text(), QStringLiteral("5102'"));

    // Neither notes nor receipts: every model.
    f->edtCFOPs->SetText(QString());
    f->chkNotas->setChecked(false);
    f->chkCupons->setChecked(false);
    f->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    ASSERT_EQ(Previstos.size(), 2);
    EXPECT_TRUE(Previstos[1].contains(QStringLiteral("TOTAL: 840,00"))) << Previstos[1].toStdString();

    Caixas.Limpar();
    struct {
        const char* Codigo;
        const char* Nome;
        bool Aviso;
    } codigos[] = {{"7", "MARIA APARECIDA DOS SANTOS", false}, {"0", "", false}, {"999", "", true}};
    for (const auto& c : codigos) {
        SCOPED_TRACE(c.Codigo);
        Caixas.Limpar();
        f->edtCodigo->SetText(QLatin1String(c.Codigo));
        f->edtCodigo->setFocus();
        f->edtCFOPs->setFocus();
        EXPECT_EQ(f->edtNomeParticipante->Text(), QLatin1String(c.Nome));
        EXPECT_EQ(!Caixas.Caixas().isEmpty(), c.Aviso);
        if (c.Aviso) {
            EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Cliente não cadastrado"));
            EXPECT_TRUE(f->edtCodigo->Text().isEmpty());
        }
    }

    Caixas.Limpar();
    Direito("NOTASSAIDA", "TTTTTF");
    Logar(8);
    f->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    EXPECT_EQ(Previstos.size(), 2);
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Acesso negado"));
}

// The entry dialog: both kinds always, the synthetic layout when chosen.
TEST_F(TRelNotasTest, EntryDialogLaunchesTheAnalyticOrSyntheticListing) {
    auto* f = Abrir<TfrmDlgParamRelNotasFiscaisEntNoPeriodo>();
    EXPECT_FALSE(f->grpNotas->isVisible());
    f->fmePeriodo1->SetDataInicial(Dia(1));
    f->fmePeriodo1->SetDataFinal(Dia(30));
    f->rgpTipoData[1]->setChecked(true);
    f->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    f->rgpTipoRel_AS[1]->setChecked(true);
    f->findChild<QPushButton*>(QStringLiteral("btnOk"))->click();
    for (const auto& caixa : Caixas.Caixas()) ADD_FAILURE() << caixa.Texto.toStdString();
    ASSERT_EQ(Previstos.size(), 2);
    EXPECT_TRUE(Previstos[0].startsWith(QStringLiteral("RELAÇÃO DE NOTAS ENTRADA - Por Data de Entrada")));
    EXPECT_TRUE(Previstos[0].contains(QStringLiteral("TOTAL: 1.800,00 1.800,00 276,00 50,00 10,00")));
    // The synthetic one sums the same notes: every model, the NF-e too.
    EXPECT_TRUE(Previstos[1].contains(QStringLiteral("TOTAL: 1.800,00 1.800,00 276,00 50,00 10,00")))
        << Previstos[1].toStdString();
}

// The typed list reaches the statement as one bound value per code, never
// as text of it, so a crafted list matches nothing.
TEST_F(TRelNotasTest, TypedCfopListReachesTheStatementAsBoundValues) {
    const struct {
        const char* Texto;
        bool Valida;
        QStringList Codigos;
    } casos[] = {
        {"5102,6102", true, {QStringLiteral("5102"), QStringLiteral("6102")}},
        {"", true, {}},
        {"5102, 6102", false, {QStringLiteral("5102"), QStringLiteral(" 6102")}},
        {"5102'", false, {QStringLiteral("5102'")}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Texto);
        EXPECT_EQ(ListaCFOPsValida(QLatin1String(c.Texto)), c.Valida);
        TztIBQuery q;
        PrepararNotasPeriodo(q, TLayoutNotasPeriodo::Saidas, {QLatin1String(c.Texto), Dia(1), Dia(30), 3, 0, false});
        const QString sql = q.SQL().Text();
        QStringList nomes, valores;
        for (int i = 0; i < c.Codigos.size(); ++i) {
            nomes << QStringLiteral("cast(:cfop%1 as varchar(255))").arg(i);
            valores << q.ParamByName(QStringLiteral("cfop%1").arg(i)).AsString();
        }
        EXPECT_EQ(valores, c.Codigos);
        if (!c.Codigos.isEmpty()) {
            EXPECT_TRUE(sql.contains(QStringLiteral("n.cfop in (%1)").arg(nomes.join(QStringLiteral(", ")))))
                << sql.toStdString();
        }
        EXPECT_FALSE(sql.contains(QStringLiteral("5102"))) << sql.toStdString();
    }
    TqrNotasSaida r;
    r.Filtro = {QStringLiteral("5102') or ('1'='1"), Dia(1), Dia(30), 3, 0, false};
    const QString t = Texto(r);
    EXPECT_TRUE(t.contains(QStringLiteral("TOTAL: 0,00 0,00 0,00 0,00 0,00"))) << t.toStdString();
}
