// The note searches the references open: what each lists for a field and a
// text (the current company's notes only, the text taken as typed) and what
// Ok hands back.
#include "EmissaoFormTeste.h"

#include <SysUtils.h>
#include <fmDlgPesquisaNotas.h>
#include <CustomEdit.h>
#include <ztButton.h>
#include <ztDBCtrls.h>

#include <QCheckBox>
#include <QComboBox>

#include <functional>

namespace tst_fmDlgPesquisaNotas_impl {

using TBase = TfrmDlgPesquisaNotasBase;
using TPesquisar = std::function<bool(IBundlePtr&)>;

class TPesquisaNotasTest : public TEmissaoFormTeste {
protected:
    TPesquisaNotasTest() {
        const struct {
            int Id;
            const char* Empresa;
            const char* Tipo;
            const char* Modelo;
            const char* Documento;
            const char* Nome;
            const char* Chave;
            int Dias;  // issued this many days ago
        } notas[] = {
            {9001, "1", "S", "55", "555", "LOJA D'OESTE", "35261111222333000181550010000005551000000018", 2},
            {9002, "1", "S", "01", "556", "LOJA DO OESTE", nullptr, 3},
            {9003, "2", "S", "55", "555", "LOJA D'OESTE", "35261199888777000166550010000005551000000027", 2},
            {9004, "1", "E", "55", "557", "LOJA D'OESTE", "35261111222333000181550010000005571000000036", 1},
            {9005, "1", "S", "55", "558", "LOJA D'OESTE", "35261111222333000181550010000005581000000045", 60},
        };
        for (const auto& n : notas)
            Executar(QStringLiteral("insert into notas (id, acodempresa, tipo, especie, modelo, serie, documento, "
                                    "dvenda, anomecliente, chave_acesso, num_ecf) values (:id, :e, :t, 'N', :m, '1', "
                                    ":d, :dvenda, :nome, :chave, 3)"),
                     {{QStringLiteral("id"), n.Id},
                      {QStringLiteral("e"), QString::fromLatin1(n.Empresa)},
                      {QStringLiteral("t"), QString::fromLatin1(n.Tipo)},
                      {QStringLiteral("m"), QString::fromLatin1(n.Modelo)},
                      {QStringLiteral("d"), QString::fromLatin1(n.Documento)},
                      {QStringLiteral("dvenda"), QVariant::fromValue(TDateTime(Now().Value() - n.Dias))},
                      {QStringLiteral("nome"), QString::fromLatin1(n.Nome)},
                      {QStringLiteral("chave"), n.Chave ? QVariant(QString::fromLatin1(n.Chave)) : QVariant()}});
    }

    // The ids listed for Texto in field Campo, in the dialog's order; Ok on
    // the first row when Escolher (Dados then holds the bundle).
    QStringList Listar(const TPesquisar& Pesquisar, int Campo, const QString& Texto, bool Escolher = false) {
        QStringList listados;
        FModal.Esperar([&](TForm& Form) {
            auto& f = dynamic_cast<TfrmDlgPesquisa&>(Form);
            f.cboCampo->setCurrentIndex(Campo);
            emit f.cboCampo->activated(Campo);
            f.edtWhat->SetText(Texto);
            f.btnPesquisar->Click();
            for (f.Query1.First(); !f.Query1.Eof(); f.Query1.Next())
                listados << f.Query1.FieldByName(QStringLiteral("id")).AsString();
            f.Query1.First();
            if (!Escolher) return int(mrCancel);
            f.findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
            return int(f.ModalResult());
        });
        EXPECT_EQ(Pesquisar(Dados), Escolher);
        return listados;
    }

    QdTeste::TModalRoteirizado FModal;
    IBundlePtr Dados;
};

TEST_F(TPesquisaNotasTest, EachSearchListsTheCurrentCompanysNotesForTheTextAsTyped) {
    const TPesquisar notas = &TfrmDlgPesquisaNotas::Pesquisar, nfe = &TfrmDlgPesquisaNFe::Pesquisar,
                     saida = [](IBundlePtr& D) { return TfrmDlgPesquisaNotaSaida::Pesquisar(D, 0x3E7FF); };
    const struct {
        const char* Caso;
        TPesquisar Pesquisar;
        int Campo;
        QString Texto;
        QStringList Listados;
    } casos[] = {
        {"número", notas, TBase::CampoPorNumero, QStringLiteral("555"), {"9001"}},
        {"apóstrofo no nome", notas, TBase::CampoPorParticipante, QStringLiteral("loja d'o"), {"9004", "9001", "9005"}},
        {"injeção não passa", notas, TBase::CampoPorParticipante, QStringLiteral("x' or '1'='1"), {}},
        {"prefixo da chave", notas, TBase::CampoPorChave, QStringLiteral("3526111122233300018155001000000555"),
         {"9001"}},
        {"todas, da empresa", notas, TBase::CampoPorNumero, {}, {"9004", "9001", "9002", "9005"}},
        {"NF-e: só com chave", nfe, TBase::CampoPorNumero, {}, {"9004", "9001", "9005"}},
        {"saída: do período", saida, TBase::CampoPorParticipante, QStringLiteral("LOJA"), {"9001", "9002"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        EXPECT_EQ(Listar(c.Pesquisar, c.Campo, c.Texto), c.Listados);
    }
}

TEST_F(TPesquisaNotasTest, OkHandsBackTheChosenNote) {
    Listar(&TfrmDlgPesquisaNotas::Pesquisar, TBase::CampoPorNumero, QStringLiteral("556"), true);
    ASSERT_TRUE(Dados);
    EXPECT_EQ(Dados->GetVariant(QStringLiteral("id")).toInt(), 9002);
    EXPECT_EQ(Dados->GetVariant(QStringLiteral("modelo")).toString(), QStringLiteral("01"));
    EXPECT_EQ(Dados->GetVariant(QStringLiteral("tipo")).toString(), QStringLiteral("S"));
    Listar([](IBundlePtr& D) { return TfrmDlgPesquisaNotaSaida::Pesquisar(D, 0x3E7FF); }, TBase::CampoPorNumero,
           QStringLiteral("555"), true);
    EXPECT_EQ(Dados->GetVariant(QStringLiteral("id")).toInt(), 9001);
    EXPECT_EQ(Dados->GetVariant(QStringLiteral("num_ecf")).toInt(), 3);
    Listar(&TfrmDlgPesquisaNFe::Pesquisar, TBase::CampoPorNumero, QStringLiteral("555"), true);
    EXPECT_EQ(Dados->GetVariant(QStringLiteral("chave_acesso")).toString(),
              QStringLiteral("35261111222333000181550010000005551000000018"));
}

}  // namespace tst_fmDlgPesquisaNotas_impl
