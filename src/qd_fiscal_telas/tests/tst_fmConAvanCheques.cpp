// The cheque query on the console's fixture: five cheques of customer 7 (two
// issued by customer 9) around 13/12/2026, the tests' today, and one
// duplicate that is no cheque. Conditions headless, colours as a table, the
// screen with its look-ups.
#include "BancoConNotas.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <fmConAvanCheques.h>
#include <frPeriodo.h>
#include <uConsultaCheques.h>

#include <QCheckBox>
#include <QComboBox>

#include <gtest/gtest.h>

#include <functional>

namespace tst_fmConAvanCheques_impl {

class TConAvanChequesTest : public TBancoConNotas {
protected:
    TConAvanChequesTest() {
        Executar(QStringLiteral("insert into cliente (acodcliente, anome, acodempresa, tipo_cadastro) "
                                "values (9, 'JOSE D''AVILA', '1', 'N')"));
        Executar(QStringLiteral("insert into bancos (acodbanco, adescricao, acodempresa) values ('001', 'BANCO DO "
                                "BRASIL', '1')"));
        Cheque(1, "C", "A", "2026-12-01", "2026-12-13", nullptr, "000101", 7, "001");
        Cheque(2, "C", "A", "2026-12-02", "2026-12-12", nullptr, "000102", 9, "001");
        Cheque(3, "C", "A", "2026-12-13", "2026-12-14", nullptr, "000103", 7, "237");
        Cheque(4, "C", "B", "2026-12-03", "2026-12-10", "2026-12-13", "000104", 7, "001");
        Cheque(5, "C", "C", "2026-12-04", "2026-12-11", nullptr, "000105", 9, "237");
        Cheque(6, "D", "A", "2026-12-05", "2026-12-13", nullptr, "", 7, "");
    }
    void Cheque(int Id, const char* Tipo, const char* Status, const char* Emissao, const char* VenctoReal,
                const char* Pgto, const char* Numero, int Emitente, const char* Banco) {
        Executar(QStringLiteral("insert into contasreceber (id, acodempresa, documento, tipo_doc, cliente_id, "
                                "data_emissao, data_vencto, data_vencto_real, data_pgto, status, valor_nominal, "
                                "cheque_no, emit_chq_id, banco, agencia, conta_no) values (:id, '1', :doc, :tipo, 7, "
                                ":emissao, :vr, :vr, :pgto, :status, 100, :numero, :emitente, :banco, '3358', "
                                "'12345')"),
                 {{QStringLiteral("id"), Id},
                  {QStringLiteral("doc"), QStringLiteral("CH%1").arg(Id)},
                  {QStringLiteral("tipo"), QLatin1String(Tipo)},
                  {QStringLiteral("emissao"), QLatin1String(Emissao)},
                  {QStringLiteral("vr"), QLatin1String(VenctoReal)},
                  {QStringLiteral("pgto"), Pgto ? QVariant(QLatin1String(Pgto)) : QVariant()},
                  {QStringLiteral("status"), QLatin1String(Status)},
                  {QStringLiteral("numero"), QLatin1String(Numero)},
                  {QStringLiteral("emitente"), Emitente},
                  {QStringLiteral("banco"), QLatin1String(Banco)}});
    }
    // December 2026 by issue date, nothing ticked.
    static TFiltrosConCheques Dezembro() {
        TFiltrosConCheques f;
        f.Inicio = EncodeDate(2026, 12, 1);
        f.Fim = EncodeDate(2026, 12, 31);
        return f;
    }
    QString Ids(const TFiltrosConCheques& Filtros) {
        QStringList ids;
        for (const fb::Row& r : Consultar(SQLConCheques(*CriteriaConCheques(Filtros)) + QStringLiteral(" order by cr.id")))
            ids << r.value(0).toString();
        return ids.join(QLatin1Char(','));
    }
};

}  // namespace tst_fmConAvanCheques_impl

using namespace tst_fmConAvanCheques_impl;

TEST_F(TConAvanChequesTest, FiltersFindTheirCheques) {
    const struct {
        const char* Caso;
        std::function<void(TFiltrosConCheques&)> Ajustar;
        const char* Ids;
    } casos[] = {
        {"the month's cheques, never the duplicate", [](TFiltrosConCheques&) {}, "1,2,3,4,5"},
        {"issued today alone", [](TFiltrosConCheques& f) { f.Inicio = EncodeDate(2026, 12, 13); }, "3"},
        {"settled in the period: only the settled one",
         [](TFiltrosConCheques& f) { f.TipoData = TFiltrosConCheques::tdBaixa; }, "4"},
        {"real due date 12 to 13/12",
         [](TFiltrosConCheques& f) {
             f.TipoData = TFiltrosConCheques::tdVencimentoReal;
             f.Inicio = EncodeDate(2026, 12, 12);
             f.Fim = EncodeDate(2026, 12, 13);
         },
         "1,2"},
        {"issuer 9", [](TFiltrosConCheques& f) { f.Emitente = true; f.CodEmitente = QStringLiteral("9"); }, "2,5"},
        {"customer 7", [](TFiltrosConCheques& f) { f.Cliente = true; f.CodCliente = QStringLiteral("7"); },
         "1,2,3,4,5"},
        {"number", [](TFiltrosConCheques& f) { f.Numero = true; f.NumCheque = QStringLiteral("000103"); }, "3"},
        {"bank", [](TFiltrosConCheques& f) { f.Banco = true; f.CodBanco = QStringLiteral("237"); }, "3,5"},
        {"an apostrophe is a value, never SQL",
         [](TFiltrosConCheques& f) { f.Documento = true; f.TextoDocumento = QStringLiteral("CH1' or '1'='1"); }, ""},
        {"document", [](TFiltrosConCheques& f) { f.Documento = true; f.TextoDocumento = QStringLiteral("CH4"); }, "4"},
        {"branch and account",
         [](TFiltrosConCheques& f) {
             f.Agencia = f.Conta = true;
             f.NumAgencia = QStringLiteral("3358");
             f.NumConta = QStringLiteral("12345");
         },
         "1,2,3,4,5"},
        {"cancelled",
         [](TFiltrosConCheques& f) { f.Status = true; f.StatusEscolhido = TFiltrosConCheques::stCancelado; }, "5"},
    };
    for (const auto& c : casos) {
        TFiltrosConCheques f = Dezembro();
        c.Ajustar(f);
        EXPECT_EQ(Ids(f), QLatin1String(c.Ids)) << c.Caso;
    }
    TFiltrosConCheques f = Dezembro();
    f.Emitente = true;
    f.CodEmitente = QStringLiteral("9'");
    EXPECT_THROW(CriteriaConCheques(f), uAppCore::EValidationError);
}

TEST_F(TConAvanChequesTest, RowColoursByStatusAndDueDate) {
    const TDateTime hoje = EncodeDate(2026, 12, 13);
    const struct {
        const char* Caso;
        const char* Status;
        QVariant Vencto;
        QColor Fundo, Texto;
    } casos[] = {
        {"open, due today", "A", QVariant::fromValue(hoje), QColor(), QColor(Qt::blue)},
        {"open, due yesterday", "A", QVariant::fromValue(hoje - 1), QColor(), QColor(Qt::red)},
        {"open, due tomorrow", "A", QVariant::fromValue(hoje + 1), QColor(), QColor()},
        {"open, no due date", "A", QVariant(), QColor(), QColor()},
        {"settled, overdue date", "B", QVariant::fromValue(hoje - 5), QColor(), QColor(0, 0x80, 0)},
        {"cancelled, due today", "C", QVariant::fromValue(hoje), QColor(0xFF, 0x80, 0x80), QColor(Qt::white)},
    };
    for (const auto& c : casos) {
        const TCellStyle e = EstiloCheque(QLatin1String(c.Status), c.Vencto, hoje + 0.75);
        EXPECT_EQ(e.Background, c.Fundo) << c.Caso;
        EXPECT_EQ(e.Foreground, c.Texto) << c.Caso;
    }
}

// The screen: look-ups on leaving the code edits, then the search as the
// user leaves it.
TEST_F(TConAvanChequesTest, ScreenLooksUpNamesAndLists) {
    auto& t = *Abrir<TfrmConAvanCheques>();
    const struct {
        TztEdit* Codigo;
        std::function<void()> Sair;
        TztEdit* Nome;
        const char* Texto;
        const char* Esperado;
    } buscas[] = {
        {t.edtCodCliente, [&] { t.ConsultarCliente(); }, t.edtNomeCliente, "9", "JOSE D'AVILA"},
        {t.edtCodCliente, [&] { t.ConsultarCliente(); }, t.edtNomeCliente, "99", "Cliente não cadastrado"},
        {t.edtCodCliente, [&] { t.ConsultarCliente(); }, t.edtNomeCliente, "0", ""},
        {t.edtCodEmitente, [&] { t.ConsultarEmitente(); }, t.edtNomeEmitente, "98", "Emitente não cadastrado"},
        {t.edtCodBanco, [&] { t.ConsultarBanco(); }, t.edtNomeBanco, "001", "BANCO DO BRASIL"},
        {t.edtCodBanco, [&] { t.ConsultarBanco(); }, t.edtNomeBanco, "999", "Banco não cadastrado"},
    };
    for (const auto& b : buscas) {
        b.Codigo->SetText(QLatin1String(b.Texto));
        b.Sair();
        EXPECT_EQ(b.Nome->Text(), QString::fromUtf8(b.Esperado)) << b.Texto;
    }
    EXPECT_EQ(t.cboTipoData->currentText(), QStringLiteral("Data de Emissão"));
    t.fmePeriodo->SetDataInicial(QVariant::fromValue(EncodeDate(2026, 12, 1)));
    t.btnPesquisarClick();
    EXPECT_EQ(t.cdsDados.RecordCount(), 5);
    EXPECT_TRUE(t.cdsDados.Locate(QStringLiteral("id"), 2, {}));
    EXPECT_EQ(t.cdsDados.FieldByName(QStringLiteral("cliente_ch")).AsString(), QStringLiteral("JOSE D'AVILA"));
    EXPECT_EQ(t.cdsDados.FieldByName(QStringLiteral("valor_nominal")).DisplayText(), QStringLiteral("100,00"));
    FotografarWidget(t, QStringLiteral("ConAvanCheques"));
    t.btnVoltarClick();
    FotografarWidget(t, QStringLiteral("ConAvanChequesFiltros"));
}
