// The fiscal coupon query on coupons of its own (January 2031, far from the
// demo's), one of them another company's: the ECF number matched on four
// digits, the COO on six, the statuses, the chosen order, the total, the
// other company's coupon left out and the refusal of a blank number.
#include <fmConAvanCupons.h>

#include "../../qd_telas_base/tests/BancoTelas.h"

#include <CustomEdit.h>
#include <DBGrids.h>
#include <DateUtils.h>
#include <Math.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <frPeriodo.h>
#include <ztDBCtrls.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace tst_fmConAvanCupons_impl {

class TfrmConAvanCuponsTest : public TBancoTelas {
protected:
    TfrmConAvanCuponsTest() {
        Executar(QStringLiteral("insert into ecf_rz (id, cont_reinicio_op, cont_reducao_z) values (901, 4, 120)"));
        // id, COO, ECF as the printer wrote it, status, value, day and hour.
        const struct {
            int Id;
            int Coo;
            const char* Ecf;
            const char* Status;
            const char* Valor;
            const char* Quando;
        } cupons[] = {
            {30001, 1234, "7", "E", "1000.00", "2031-01-10 08:00"},
            {30002, 12340, "07", "E", "200.00", "2031-01-10 09:00"},
            {30003, 11234, "0007", "C", "34.56", "2031-01-10 10:00"},
            {30004, 123, "17", "E", "0.01", "2031-01-10 11:00"},
            {30005, 1235, "70", "T", "0.02", "2031-01-10 12:00"},
            {30006, 1236, "0", "E", "0.03", "2031-01-10 13:00"},
            {30007, 1237, nullptr, "E", "0.04", "2031-01-10 23:59:59.900"},
        };
        for (const auto& c : cupons)
            Executar(QStringLiteral("insert into notas (id, acodempresa, tipo, modelo, documento, num_ecf, astatus, "
                                    "dvenda, valor_contabil, rz_id, ccf) values (:id, '1', 'S', '37', :coo, :ecf, "
                                    ":st, :dv, :vr, 901, :coo)"),
                     {{QStringLiteral("id"), c.Id},
                      {QStringLiteral("coo"), c.Coo},
                      {QStringLiteral("ecf"), c.Ecf ? QVariant(QString::fromLatin1(c.Ecf)) : QVariant()},
                      {QStringLiteral("st"), QString::fromLatin1(c.Status)},
                      {QStringLiteral("dv"), QString::fromLatin1(c.Quando)},
                      {QStringLiteral("vr"), QString::fromLatin1(c.Valor)}});
        // Another company's coupon of the same printer and day stays out.
        Executar(QStringLiteral("insert into notas (id, acodempresa, tipo, modelo, documento, num_ecf, astatus, "
                                "dvenda, valor_contabil, rz_id, ccf) values (30011, '2', 'S', '37', 1238, '7', 'E', "
                                "'2031-01-10 08:30', 9, 901, 1238)"));
        // Another model on the same day stays out.
        Executar(
            QStringLiteral("insert into notas (id, acodempresa, tipo, modelo, documento, num_ecf, astatus, dvenda, "
                           "valor_contabil) values (30010, '1', 'S', '59', 1234, 7, 'E', '2031-01-10 08:00', 5)"));
        FTela = TForm::Create<TfrmConAvanCupons>();
        FTela->show();
        const QVariant dia = QVariant::fromValue(EncodeDate(2031, 1, 10));
        FTela->fmePeriodo->SetDataInicial(dia);
        FTela->fmePeriodo->SetDataFinal(dia);
    }
    ~TfrmConAvanCuponsTest() override {
        delete FTela;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The COO of every listed coupon, in the grid's order.
    QStringList Listados() {
        FTela->btnPesquisarClick();
        QStringList r;
        TDataSet& d = FTela->cdsDados;
        for (d.First(); !d.Eof(); d.Next()) r << d.FieldByName(QStringLiteral("documento")).AsString();
        return r;
    }
    TColumn& ColunaValor() {
        TColumns& c = FTela->dbgResultados->Columns();
        return c[c.IndexOf(QStringLiteral("VALOR_CONTABIL"))];
    }
    QString Total() { return FTela->dbgResultados->TextoRodape(ColunaValor()); }
    void Filtro(QCheckBox* Caixa, TztEdit* Edit, const QString& Texto) {
        Caixa->setChecked(!Texto.isNull());
        Edit->SetText(Texto);
    }

    QPointer<TfrmConAvanCupons> FTela;
    QdTeste::TCaixasRoteirizadas Caixas;
};

}  // namespace tst_fmConAvanCupons_impl

using namespace tst_fmConAvanCupons_impl;

// Four digits make one printer of "7", "07" and "0007"; 17, 70, 0 and no
// number are others. The COO is six digits: 1234 is "001234" only.
TEST_F(TfrmConAvanCuponsTest, EcfAndCooNumbersMatchAsTheirDigits) {
    FTela->cboOrdem->setCurrentIndex(2);  // "Nº COO", highest first
    const struct {
        const char* Ecf;  // nullptr: no ECF filter
        const char* Coo;
        QStringList Coos;
    } casos[] = {
        {"7", nullptr, {"12340", "11234", "1234"}},
        {"07", nullptr, {"12340", "11234", "1234"}},
        {"17", nullptr, {"123"}},
        {"0", nullptr, {}},
        {nullptr, "1234", {"1234"}},
        {"7", "1234", {"1234"}},
        {nullptr, nullptr, {"12340", "11234", "1237", "1236", "1235", "1234", "123"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.Ecf ? c.Ecf : "-") + "/" + (c.Coo ? c.Coo : "-"));
        Filtro(FTela->chkECF, FTela->edtECF, c.Ecf ? QString::fromLatin1(c.Ecf) : QString());
        Filtro(FTela->chkCOO, FTela->edtCOO, c.Coo ? QString::fromLatin1(c.Coo) : QString());
        EXPECT_EQ(Listados(), c.Coos);
    }
    // The typed number is a value of the criteria, never text of the statement.
    Filtro(FTela->chkECF, FTela->edtECF, QString());
    Filtro(FTela->chkCOO, FTela->edtCOO, QStringLiteral("1234"));
    Listados();
    EXPECT_TRUE(FTela->SQLPesquisa().contains(QStringLiteral("(n.documento = '001234')")))
        << FTela->SQLPesquisa().toStdString();
}

// No status ticked lists every status; "Regular" is E, "Cancelado" C; the
// chosen order decides the rows' order, newest or highest first.
TEST_F(TfrmConAvanCuponsTest, StatusesAndTheChosenOrder) {
    const struct {
        bool Regular, Cancelado;
        int Ordem;
        QStringList Coos;
    } casos[] = {
        {false, false, 0, {"1237", "1236", "1235", "123", "11234", "12340", "1234"}},
        {true, false, 0, {"1237", "1236", "123", "12340", "1234"}},
        {true, true, 2, {"12340", "11234", "1237", "1236", "1234", "123"}},
        {false, true, 1, {"11234"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Ordem);
        FTela->clbStatus->item(0)->setCheckState(c.Regular ? Qt::Checked : Qt::Unchecked);
        FTela->clbStatus->item(1)->setCheckState(c.Cancelado ? Qt::Checked : Qt::Unchecked);
        FTela->cboOrdem->setCurrentIndex(c.Ordem);
        EXPECT_EQ(Listados(), c.Coos);
    }
}

// The total covers every row, cancelled ones included; a cancelled row is
// painted light red; the last millisecond of the final day is in.
TEST_F(TfrmConAvanCuponsTest, TheTotalAndTheCancelledRow) {
    FTela->resize(1100, 600);
    EXPECT_EQ(Listados().size(), 7);
    // Under "Valor" the sum of the day's coupons of this company, summed here.
    const double soma = Consultar(QStringLiteral("select cast(sum(valor_contabil) as double precision) from notas "
                                                 "where acodempresa = '1' and tipo = 'S' and modelo = '37' and "
                                                 "dvenda >= '2031-01-10' and dvenda < '2031-01-11'"))[0][0]
                            .toDouble();
    EXPECT_EQ(Total(), FormatFloat(QStringLiteral("#,##0.00"), soma));
    EXPECT_EQ(Total(), QStringLiteral("1.234,66"));
    EXPECT_FALSE(FTela->dbgResultados->RetanguloRodape(ColunaValor()).isEmpty());
    EXPECT_EQ(FTela->PageControl1->currentWidget(), FTela->tbsResultados);
    TDataSet& d = FTela->cdsDados;
    for (d.First(); !d.Eof(); d.Next()) {
        TCellStyle estilo;
        FTela->dbgResultados->OnGetCellStyle(0, FTela->dbgResultados->Columns()[0], estilo);
        EXPECT_EQ(estilo.Background == QColor(0xFF, 0x80, 0x80),
                  d.FieldByName(QStringLiteral("astatus")).AsString() == "C")
            << d.FieldByName(QStringLiteral("documento")).AsString().toStdString();
    }
    d.First();
    EXPECT_EQ(d.FieldByName(QStringLiteral("cont_reducao_z")).DisplayText(), QStringLiteral("120"));
    FotografarWidget(*FTela, QStringLiteral("fmConAvanCupons_resultados"));
}

// A ticked number left blank is refused naming its filter, and the filters stay.
TEST_F(TfrmConAvanCuponsTest, ABlankNumberIsRefusedNamingItsFilter) {
    Filtro(FTela->chkCOO, FTela->edtCOO, QStringLiteral(""));
    const QString recusa = QdTeste::Recusa(Caixas, [&] { FTela->btnPesquisarClick(); });
    EXPECT_EQ(recusa, QString::fromUtf8("Informe um número válido em \"Nº COO\"."));
    EXPECT_EQ(FTela->PageControl1->currentWidget(), FTela->tbsFiltros);
    EXPECT_TRUE(FTela->chkCOO->isChecked());
    FotografarWidget(*FTela, QStringLiteral("fmConAvanCupons_filtros"));
}

// Leaving the CFOP shows its description, says when it is unknown, and
// clears the description of a blank code.
TEST_F(TfrmConAvanCuponsTest, LeavingTheCfopLooksItsDescriptionUp) {
    const struct {
        const char* Codigo;
        const char* Descricao;
        const char* Aviso;  // nullptr: none
    } casos[] = {
        {"5922", "LANÇAMENTO EFETUADO A TÍTULO DE SIMPLES FATURAMENTO DECORRENTE DE VENDA PARA ENTREGA FUTURA",
         nullptr},
        {"5999", "", "CFOP não cadastrado"},
        {"", "", nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Codigo);
        FTela->edtDescCFOP->SetText(QStringLiteral("ANTERIOR"));
        FTela->edtCFOP->SetText(QString::fromLatin1(c.Codigo));
        Caixas.Limpar();
        FTela->ConsultarCFOP();
        EXPECT_EQ(FTela->edtDescCFOP->Text(), QString::fromUtf8(c.Descricao));
        EXPECT_EQ(Caixas.Caixas().isEmpty() ? QString() : Caixas.Ultima().Texto,
                  c.Aviso ? QString::fromUtf8(c.Aviso) : QString());
    }
}
