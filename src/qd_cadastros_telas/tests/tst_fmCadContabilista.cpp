#include "BancoEmpresaContabilista.h"

#include <CustomEdit.h>
#include <dmContabilista.h>
#include <fmCadContabilista.h>
#include <fmDlgPesquisa.h>
#include <fmDlgPesquisaContabilista.h>
#include <frEndereco.h>
#include <uTypes.h>
#include <ztButton.h>

#include <gtest/gtest.h>

namespace tst_fmCadContabilista_impl {

class TfrmCadContabilistaTest : public TBancoEmpresaContabilista {
protected:
    // A new accountant typed on the screen: the postal code of Campinas fills
    // the address; Campos then overwrite what the case changes.
    TfrmCadContabilista* Novo(const QList<QPair<const char*, QVariant>>& Campos) {
        auto* f = Abrir<TfrmCadContabilista>();
        f->AtualizarAcoes();
        f->actDataSetInsert->Execute();
        TDataSet& d = f->Contabilista()->GetDataSet();
        d.FieldByName(QStringLiteral("nome")).SetAsString(QStringLiteral("JOAO CONTADOR"));
        d.FieldByName(QStringLiteral("cep")).SetAsString(QStringLiteral("13015001"));
        d.FieldByName(QStringLiteral("numero")).SetAsInteger(10);
        d.FieldByName(QStringLiteral("crc")).SetAsString(QStringLiteral("1SP123"));
        d.FieldByName(QStringLiteral("fone")).SetAsString(QStringLiteral("1933334444"));
        for (const auto& [campo, valor] : Campos) d.FieldByName(QLatin1String(campo)).SetValue(valor);
        return f;
    }
    QString Gravar(TfrmCadContabilista* f) {
        f->AtualizarAcoes();
        return QdTeste::Recusa(Caixas, [f] { f->actDataSetPost->Execute(); });
    }
    int Contabilistas() { return Consultar(QStringLiteral("select count(*) from contabilista"))[0][0].toInt(); }
};

}  // namespace tst_fmCadContabilista_impl

using namespace tst_fmCadContabilista_impl;

// A name of three characters is enough, two are not; the saved accountant's
// code is its row id, the generator's next value, and belongs to the
// current company.
TEST_F(TfrmCadContabilistaTest, NameOfThreeCharactersSavesWithCodeEqualToRowId) {
    Executar(QStringLiteral("set generator gen_contabilista_id to 41"));
    auto* curto = Novo({{"nome", QStringLiteral("AB")}});
    EXPECT_EQ(Gravar(curto), QStringLiteral("Informe o nome do contabilista corretamente."));
    EXPECT_EQ(Contabilistas(), 0);
    auto* f = Novo({{"nome", QStringLiteral("ABC")}});
    EXPECT_EQ(Gravar(f), QStringLiteral("<0 caixas>"));
    const auto linha = Consultar(QStringLiteral("select row_id, codigo, acodempresa, endereco, cidade, uf, "
                                                "cod_municipio from contabilista"));
    ASSERT_EQ(linha.size(), 1);
    EXPECT_EQ(linha[0][0].toInt(), 42);
    EXPECT_EQ(linha[0][1].toInt(), 42);
    EXPECT_EQ(linha[0][2].toString().trimmed(), QStringLiteral("1"));
    EXPECT_EQ(linha[0][3].toString(), QStringLiteral("RUA BARAO DE JAGUARA"));
    EXPECT_EQ(linha[0][4].toString(), QStringLiteral("CAMPINAS"));
    EXPECT_EQ(linha[0][5].toString(), QStringLiteral("SP"));
    EXPECT_EQ(linha[0][6].toString(), QStringLiteral("3509502"));
    EXPECT_EQ(f->edtCodigo->Text(), QStringLiteral("42"));
}

// Each check of the save refuses with its message and writes nothing.
TEST_F(TfrmCadContabilistaTest, EachCheckRefusesWithItsMessage) {
    const struct {
        const char* Nome;
        QList<QPair<const char*, QVariant>> Campos;
        const char* Mensagem;
    } casos[] = {
        {"bad CPF", {{"cpf", QStringLiteral("12345678900")}}, "CPF inválido"},
        {"bad CNPJ", {{"cnpj", QStringLiteral("11222333000180")}}, "CNPJ inválido"},
        {"postal code of another state", {{"uf", QStringLiteral("RJ")}}, "CEP Inválido"},
        {"no street, no postal code", {{"cep", QVariant()}}, "Endereço inválido. Informe corretamente."},
        {"no number",
         {{"numero", QVariant()}},
         "Numero do endereço inválido. Informe corretamente, preenchendo pelo menos com 0(zero)."},
        {"no district", {{"bairro", QString()}}, "Bairro inválido. Informe corretamente."},
        {"unknown city", {{"cidade", QStringLiteral("GOTHAM")}}, "Cidade do endereço de faturamento inválida!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        auto* f = Novo(c.Campos);
        EXPECT_EQ(Gravar(f), QString::fromUtf8(c.Mensagem));
        EXPECT_EQ(f->Contabilista()->GetDataSet().State(), dsInsert);
    }
    EXPECT_EQ(Contabilistas(), 0);
}

// An empty CRC or phone is asked about: No stops the save with the record
// still being typed, Yes saves. Both documents may be given together.
TEST_F(TfrmCadContabilistaTest, EmptyCrcOrPhoneIsAskedAbout) {
    const struct {
        const char* Nome;
        const char* Campo;
        int Resposta;
        const char* Pergunta;
        int Salvos;
    } casos[] = {
        {"no CRC, answered no", "crc", IDNO, "CRC não informado deseja continuar mesmo assim?", 0},
        {"no phone, answered no", "fone", IDNO, "Fone não informado deseja continuar mesmo assim?", 0},
        {"no CRC, answered yes", "crc", IDYES, "CRC não informado deseja continuar mesmo assim?", 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        auto* f = Novo({{c.Campo, QString()},
                        {"cpf", QStringLiteral("12345678909")},
                        {"cnpj", QStringLiteral("11222333000181")}});
        Caixas.Responder(c.Resposta);
        Gravar(f);
        ASSERT_FALSE(Caixas.Caixas().isEmpty());
        EXPECT_EQ(Caixas.Caixas().first().Texto, QString::fromUtf8(c.Pergunta));
        EXPECT_EQ(Caixas.Caixas().first().Titulo, QStringLiteral("Validar Dados"));
        EXPECT_EQ(Contabilistas(), c.Salvos);
    }
}

// A postal code valid for the state but missing from the local table may be
// registered on the spot; answering No still saves the accountant.
TEST_F(TfrmCadContabilistaTest, AnUnknownPostalCodeIsOfferedToTheLocalTable) {
    auto* f = Novo({});
    TDataSet& d = f->Contabilista()->GetDataSet();
    d.FieldByName(QStringLiteral("cep")).SetAsString(QStringLiteral("13015999"));
    // The code is unknown: the address it would fill is typed instead.
    for (const auto& [campo, valor] : {std::pair{"endereco", "RUA NOVA"}, std::pair{"bairro", "CENTRO"},
                                      std::pair{"cidade", "CAMPINAS"}, std::pair{"uf", "SP"}})
        d.FieldByName(QLatin1String(campo)).SetAsString(QLatin1String(valor));
    Caixas.Responder(IDNO);
    EXPECT_EQ(Gravar(f), QString::fromUtf8("O CEP informado não consta no cadastro de CEPs local, deseja incluí-lo no "
                                           "banco local?"));
    EXPECT_EQ(Contabilistas(), 1);
    EXPECT_TRUE(Consultar(QStringLiteral("select 1 from ceps where acep = '13015999'")).isEmpty());
}

// Typing a code loads only an accountant of the current company; the search
// lists every company's and hands back code and name.
TEST_F(TfrmCadContabilistaTest, CodeLoadsTheCurrentCompanyOnlyWhileTheSearchListsAll) {
    Executar(QStringLiteral("insert into contabilista (row_id, codigo, acodempresa, nome) values (5, 5, '1', 'ANA')"));
    Executar(QStringLiteral("insert into contabilista (row_id, codigo, acodempresa, nome) values (6, 6, '2', 'ALICE')"));
    TContabilista contabilista;
    EXPECT_TRUE(contabilista.FindByKey(5));
    EXPECT_EQ(contabilista.GetNome(), QStringLiteral("ANA"));
    EXPECT_FALSE(contabilista.FindByKey(6));
    EXPECT_FALSE(contabilista.FindByKey(QStringLiteral("5' or '1'='1")));
    EXPECT_THROW(contabilista.FindAll(QString(), 0), EQDApplicationError);
    EXPECT_THROW(contabilista.CheckExist(5), EQDApplicationError);

    QdTeste::TModalRoteirizado modal;
    QStringList listados;
    modal.Esperar([&](TForm& Form) {
        auto& p = dynamic_cast<TfrmDlgPesquisa&>(Form);
        p.edtWhat->SetText(QStringLiteral("a"));
        p.btnPesquisar->Click();
        for (p.Query1.First(); !p.Query1.Eof(); p.Query1.Next()) listados << p.Query1.Fields()[1].AsString();
        p.Query1.First();
        p.findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
        return int(p.ModalResult());
    });
    auto* f = Abrir<TfrmCadContabilista>();
    f->spdFind->click();
    EXPECT_EQ(listados, (QStringList{"ALICE", "ANA"}));
    EXPECT_EQ(f->edtCodigo->Text(), QStringLiteral("6"));
    // Leaving the code loads it, and accountant 6 is another company's.
    Caixas.Limpar();
    emit f->edtCodigo->Exit();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Registro não encontrado"));
}
