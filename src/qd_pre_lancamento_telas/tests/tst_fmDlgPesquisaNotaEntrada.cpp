// The inbound-note search: what each field, text, model choice and period
// lists (values bound, never pasted into the statement) and what OK hands
// back.
#include "../../qd_compras_telas/tests/TelasCompras.h"

#include <CustomEdit.h>
#include <fmDlgPesquisaNotaEntrada.h>
#include <frPeriodo.h>
#include <ztButton.h>
#include <ztDBCtrls.h>

#include <QdFotos.h>

#include <QCheckBox>
#include <QComboBox>

#include <gtest/gtest.h>

namespace tst_fmDlgPesquisaNotaEntrada_impl {

using T = TfrmDlgPesquisaNotaEntrada;
// What the return and warranty screen passes: every model, period off.
constexpr int Todos = 255999;

class TPesquisaNotaEntradaTest : public TTelasCompras {
protected:
    TPesquisaNotaEntradaTest() {
        NovoPedido(101, "C", "B", "T", 7, "2024-02-20 10:00");
        const struct {
            int Id;
            const char* Tipo;
            const char* Modelo;
            int Documento;
            const char* Nome;
            const char* DVenda;
            int Pedido;  // 0: none
            const char* Chave;
        } notas[] = {
            {9101, "E", "55", 123, "DISTRIBUIDORA SETE", "2024-03-01 18:00", 101,
             "35240311222333000181550010000001231000000015"},
            {9102, "E", "55", 1234, "MARTINS & CIA", "2024-02-28 09:00", 0, nullptr},
            {9103, "E", "01", 1204, "ÁGUA VIVA LTDA", "2024-03-02 00:00", 0, nullptr},
            {9104, "S", "55", 1235, "MARTINS & CIA", "2024-03-01 10:00", 0, nullptr},
            {9106, "E", "55", 99, "LOJA D'OESTE", "2024-01-10 08:00", 0, nullptr},
        };
        for (const auto& n : notas)
            Executar(
                QStringLiteral("insert into notas (id, acodempresa, tipo, especie, modelo, serie, documento, dvenda, "
                               "dentsaid, anomecliente, acodfornecedor, chave_acesso, pedido_id, valor_contabil, "
                               "astatus, cfop) values (:id, '1', :t, 'N', :m, '1', :d, :dv, :dv, :nome, 7, :chave, "
                               ":pedido, 1234.56, 'E', '1102')"),
                {{QStringLiteral("id"), n.Id},
                 {QStringLiteral("t"), QString::fromLatin1(n.Tipo)},
                 {QStringLiteral("m"), QString::fromLatin1(n.Modelo)},
                 {QStringLiteral("d"), n.Documento},
                 {QStringLiteral("dv"), QString::fromLatin1(n.DVenda)},
                 {QStringLiteral("nome"), QString::fromUtf8(n.Nome)},
                 {QStringLiteral("chave"), n.Chave ? QVariant(QString::fromLatin1(n.Chave)) : QVariant()},
                 {QStringLiteral("pedido"), n.Pedido ? QVariant(n.Pedido) : QVariant()}});
        // The branch's inbound note: never listed by this company's search.
        Executar(QStringLiteral("insert into notas (id, acodempresa, tipo, especie, modelo, serie, documento, dvenda, "
                                "dentsaid, anomecliente, acodfornecedor, valor_contabil, astatus, cfop) values "
                                "(9107, '2', 'E', 'N', '55', '1', 1236, '2024-03-01 11:00', '2024-03-01 11:00', "
                                "'MARTINS & CIA', 7, 10, 'E', '1102')"));
    }

    // The ids listed, in the dialog's order, for Texto in field Campo; with
    // Periodo the period is switched on for that day. OK on the first row
    // when Escolher.
    QStringList Listar(int Opcoes, int Campo, const QString& Texto, const char* Periodo = nullptr,
                       bool Escolher = false, const char* Foto = nullptr) {
        QStringList listados;
        Modal.Esperar([&](TForm& Form) {
            auto& f = dynamic_cast<T&>(Form);
            if (Periodo) {
                f.chkPeriodo->setChecked(true);
                const QVariant dia = QVariant::fromValue(StrToDate(QString::fromLatin1(Periodo)));
                f.fmePeriodo1->SetDataInicial(dia);
                f.fmePeriodo1->SetDataFinal(dia);
            }
            f.cboCampo->setCurrentIndex(Campo);
            emit f.cboCampo->activated(Campo);
            f.edtWhat->SetText(Texto);
            f.btnPesquisar->Click();
            for (f.Query1.First(); !f.Query1.Eof(); f.Query1.Next())
                listados << f.Query1.FieldByName(QStringLiteral("id")).AsString();
            f.Query1.First();
            if (Foto) FotografarWidget(f, QString::fromLatin1(Foto));
            if (!Escolher) return int(mrCancel);
            f.findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
            return int(f.ModalResult());
        });
        EXPECT_EQ(T::Pesquisar(Dados, Opcoes), Escolher);
        return listados;
    }

    IBundlePtr Dados;
};

TEST_F(TPesquisaNotaEntradaTest, FieldsModelsAndPeriodSelectInboundNotesOnly) {
    const struct {
        const char* Caso;
        int Opcoes;
        int Campo;
        const char* Texto;
        const char* Periodo;
        QStringList Listados;
    } casos[] = {
        {"tudo, por número", Todos, T::CampoNumero, "", nullptr, {"9106", "9101", "9103", "9102"}},
        {"número como prefixo", Todos, T::CampoNumero, "123", nullptr, {"9101", "9102"}},
        {"número com curinga", Todos, T::CampoNumero, "12%4", nullptr, {"9103", "9102"}},
        {"nome com acento", Todos, T::CampoNome, "água", nullptr, {"9103"}},
        {"apóstrofo no nome", Todos, T::CampoNome, "loja d'o", nullptr, {"9106"}},
        {"injeção não passa", Todos, T::CampoNome, "x' or '1'='1", nullptr, {}},
        {"pedido", Todos, T::CampoPedido, "101", nullptr, {"9101"}},
        {"prefixo da chave", Todos, T::CampoChave, "352403112223330001815500100000012", nullptr, {"9101"}},
        {"só NF-e", T::opNFe, T::CampoNumero, "", nullptr, {"9106", "9101", "9102"}},
        {"só modelo 1", T::opNFModelo1, T::CampoNumero, "", nullptr, {"9103"}},
        {"um dia inteiro", Todos, T::CampoNumero, "", "01/03/2024", {"9101"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        EXPECT_EQ(Listar(c.Opcoes, c.Campo, QString::fromUtf8(c.Texto), c.Periodo), c.Listados);
        EXPECT_EQ(Dados->Count(), 0);
    }
}

TEST_F(TPesquisaNotaEntradaTest, OkHandsBackTheChosenNoteAndTheGridShowsItsColumns) {
    Listar(Todos, T::CampoNumero, QStringLiteral("1234"), nullptr, true, "fmDlgPesquisaNotaEntrada");
    ASSERT_TRUE(Dados);
    EXPECT_EQ(Dados->GetInteger(QStringLiteral("id")), 9102);
    EXPECT_EQ(Dados->GetString(QStringLiteral("documento")), QStringLiteral("1234"));
    EXPECT_EQ(Dados->GetString(QStringLiteral("serie")), QStringLiteral("1"));
    EXPECT_EQ(Dados->GetString(QStringLiteral("modelo")), QStringLiteral("55"));
    EXPECT_EQ(Dados->GetInteger(QStringLiteral("acodfornecedor")), 7);
    EXPECT_EQ(Dados->GetString(QStringLiteral("chave_acesso")), QString());

    // The row's texts: order number, status and model described, money and dates as shown.
    Modal.Esperar([&](TForm& Form) {
        auto& f = dynamic_cast<T&>(Form);
        f.cboCampo->setCurrentIndex(T::CampoNumero);
        f.edtWhat->SetText(QStringLiteral("123"));
        f.btnPesquisar->Click();
        f.Query1.First();
        EXPECT_EQ(f.Query1.RecordCount(), 2);
        const auto texto = [&](const char* Campo) { return f.Query1.FieldByName(QLatin1String(Campo)).DisplayText(); };
        EXPECT_EQ(texto("numero"), QStringLiteral("101"));
        EXPECT_EQ(texto("desc_status").trimmed(), TStatusDocFiscal::DescricaoDoCodigo(QStringLiteral("E")));
        EXPECT_EQ(texto("desc_modelo").trimmed(), TModelosDocFiscal::DescricaoDoCodigo(QStringLiteral("55")));
        EXPECT_EQ(texto("valor_contabil"), QStringLiteral("1.234,56"));
        EXPECT_EQ(texto("dvenda"), QStringLiteral("01/03/24"));
        f.Query1.Next();
        EXPECT_TRUE(f.Query1.FieldByName(QStringLiteral("numero")).IsNull());
        return int(mrCancel);
    });
    EXPECT_FALSE(T::Pesquisar(Dados, Todos));
    EXPECT_EQ(Dados->Count(), 0);
}

TEST_F(TPesquisaNotaEntradaTest, TheOptionsSetThePeriodAndItStartsAMonthAgo) {
    for (const int opcoes : {Todos, Todos | T::opPeriodo}) {
        Modal.Esperar([&](TForm& Form) {
            auto& f = dynamic_cast<T&>(Form);
            EXPECT_EQ(f.chkPeriodo->isChecked(), bool(opcoes & T::opPeriodo));
            EXPECT_EQ(f.fmePeriodo1->GetDataFinal().value<TDateTime>().Value(), std::floor(Date().Value()));
            EXPECT_EQ(f.fmePeriodo1->GetDataInicial().value<TDateTime>().Value(), std::floor(Date().Value()) - 30);
            // Entering a date makes a new search, not the choice, the default.
            EXPECT_TRUE(QdTeste::Ativar(&f));
            f.findChild<TztButton*>(QStringLiteral("btnOk"))->SetDefault(true);
            f.fmePeriodo1->findChild<TztEdit*>(QStringLiteral("edtDataFin"))->setFocus();
            EXPECT_TRUE(f.btnPesquisar->isDefault());
            EXPECT_FALSE(f.findChild<TztButton*>(QStringLiteral("btnOk"))->isDefault());
            return int(mrCancel);
        });
        T::Pesquisar(Dados, opcoes);
    }
    EXPECT_EQ(T::ModelosSelecionados(Todos), QStringList({"00", "01", "02", "37", "55", "59", "65"}));
}

}  // namespace tst_fmDlgPesquisaNotaEntrada_impl
