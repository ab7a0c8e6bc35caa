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
                                    "dvenda, anomecliente, chave_acesso, num_ecf, astatus, tipo_nota_id, emitida, "
                                    "ambiente) values (:id, :e, :t, 'N', :m, '1', :d, :dvenda, :nome, :chave, 3, 'E', "
                                    "1, 'T', :amb)"),
                     {{QStringLiteral("id"), n.Id},
                      {QStringLiteral("amb"), int(Config->GetAmbiente())},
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
        // The whole key plus the "%" the search appends is longer than the column.
        {"chave inteira", notas, TBase::CampoPorChave, QStringLiteral("35261111222333000181550010000005551000000018"),
         {"9001"}},
        {"todas, da empresa", notas, TBase::CampoPorNumero, {}, {"9004", "9001", "9002", "9005"}},
        {"NF-e: só com chave", nfe, TBase::CampoPorNumero, {}, {"9004", "9001", "9005"}},
        {"saída: sem o bit do período, todas as datas", saida, TBase::CampoPorParticipante, QStringLiteral("LOJA"),
         {"9001", "9005", "9002"}},
        {"saída: do período",
         [](IBundlePtr& D) { return TfrmDlgPesquisaNotaSaida::Pesquisar(D, 0x3E7FF | (1 << 18)); },
         TBase::CampoPorParticipante, QStringLiteral("LOJA"), {"9001", "9002"}},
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

// The restrictions the searches add to the company's: the NF-e issued here in
// the company's environment; sale and purchase notes; the outbound notes of
// the option bits, of a customer and of none.
TEST_F(TPesquisaNotasTest, EachSearchKeepsToItsKindOfNote) {
    Executar(QStringLiteral("update or insert into tipos_nota (id, atipo, adescricao) values (3, '03', 'DEVOLUCAO') "
                            "matching (id)"));
    const struct {
        int Id;
        const char* Modelo;
        const char* Colunas;  // what sets the note apart
    } extras[] = {
        {9101, "55", "ambiente = ambiente + 1"},
        {9102, "55", "emitida = 'F'"},
        {9103, "59", "numero_serie_ecf = '900004019', chave_acesso = null"},
        {9104, "55", "tipo_nota_id = 3"},
        {9105, "65", "acodcliente = 7"},
        {9106, "55", "acodcliente = 8"},
        {9107, "01", "astatus = 'C', chave_acesso = null"},
    };
    for (const auto& e : extras) {
        Executar(QStringLiteral("insert into notas (id, acodempresa, tipo, especie, modelo, serie, documento, dvenda, "
                                "anomecliente, chave_acesso, astatus, tipo_nota_id, emitida, ambiente) values (:id, "
                                "'1', 'S', 'N', :m, '1', :id, :dv, 'EXTRA', :k, 'E', 1, 'T', :amb)"),
                 {{QStringLiteral("id"), e.Id},
                  {QStringLiteral("m"), QString::fromLatin1(e.Modelo)},
                  {QStringLiteral("dv"), QVariant::fromValue(TDateTime(Now().Value() - 1))},
                  {QStringLiteral("k"), QStringLiteral("3526111122233300018155001000%1").arg(e.Id, 16, 10, QChar(u'0'))},
                  {QStringLiteral("amb"), int(Config->GetAmbiente())}});
        Executar(QStringLiteral("update notas set %1 where id = :id").arg(QLatin1String(e.Colunas)),
                 {{QStringLiteral("id"), e.Id}});
    }
    const TPesquisar nfe = &TfrmDlgPesquisaNFe::Pesquisar, notas = &TfrmDlgPesquisaNotas::Pesquisar;
    const auto saida = [](int Opcoes) {
        return TPesquisar([Opcoes](IBundlePtr& D) { return TfrmDlgPesquisaNotaSaida::Pesquisar(D, Opcoes); });
    };
    const auto cliente = [](int Cliente, int Opcoes) {
        return TPesquisar([=](IBundlePtr& D) { return TfrmDlgPesquisaNotaSaida::PesquisarPorCliente(D, Cliente, Opcoes); });
    };
    const struct {
        const char* Caso;
        TPesquisar Pesquisar;
        QStringList Listados;
    } casos[] = {
        {"NF-e: issued here, this environment", nfe, {"9104", "9106"}},
        {"sale and purchase types", notas, {"9101", "9102", "9103", "9105", "9106", "9107"}},
        {"no bit: every outbound note", saida(0), {"9101", "9102", "9103", "9104", "9105", "9106", "9107"}},
        // Models 55 and 65 (bits 4, 17), regular (14), sale (5).
        {"bits of models, status and type", saida((1 << 4) | (1 << 17) | (1 << 14) | (1 << 5)),
         {"9101", "9102", "9105", "9106"}},
        {"cancelled only", saida(1 << 15), {"9107"}},
        // Customer 7's notes and those of no customer.
        {"customer 7", cliente(7, 0), {"9101", "9102", "9103", "9104", "9105", "9107"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        QStringList listados = Listar(c.Pesquisar, TBase::CampoPorParticipante, QStringLiteral("EXTRA"));
        listados.sort();
        EXPECT_EQ(listados, c.Listados);
    }
}

TEST_F(TPesquisaNotasTest, TheDeviceSerialComesUnderItsKind) {
    Executar(QStringLiteral("update notas set modelo = '59', numero_serie_ecf = '900004019' where id = 9001"));
    Listar([](IBundlePtr& D) { return TfrmDlgPesquisaNotaSaida::Pesquisar(D, 0); }, TBase::CampoPorNumero,
           QStringLiteral("555"), true);
    EXPECT_EQ(Dados->GetString(QStringLiteral("num_serie_mfe")), QStringLiteral("900004019"));
    EXPECT_EQ(Dados->GetString(QStringLiteral("num_serie_ecf")), QString());
    Executar(QStringLiteral("update notas set modelo = '02' where id = 9001"));
    Listar([](IBundlePtr& D) { return TfrmDlgPesquisaNotaSaida::Pesquisar(D, 0); }, TBase::CampoPorNumero,
           QStringLiteral("555"), true);
    EXPECT_EQ(Dados->GetString(QStringLiteral("num_serie_ecf")), QStringLiteral("900004019"));
    EXPECT_EQ(Dados->GetString(QStringLiteral("num_serie_mfe")), QString());
}

}  // namespace tst_fmDlgPesquisaNotas_impl
