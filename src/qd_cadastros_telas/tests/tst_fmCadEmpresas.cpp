#include "BancoEmpresaContabilista.h"

#include <QdFotos.h>
#include <QdTesting.h>
#include <QuickRpt.h>
#include <dmEmpresas.h>
#include <fmCadEmpresas.h>
#include <fmDlgPesquisa.h>
#include <fmDlgPesquisaCnae.h>
#include <repCadEmpresa.h>
#include <ztButton.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QComboBox>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace tst_fmCadEmpresas_impl {

class TfrmCadEmpresasTest : public TBancoEmpresaContabilista {
protected:
    // Company 1 on the screen, in edit, with Documento as its tax number and
    // the activities (code, main flag) added.
    TfrmCadEmpresas* Editar(const QString& Documento, const QList<QPair<const char*, const char*>>& Atividades) {
        auto* f = Abrir<TfrmCadEmpresas>();
        TDataSet& d = f->Empresas()->GetDataSet();
        d.Edit();
        d.FieldByName(QStringLiteral("ACGC")).SetAsString(Documento);
        TDataSet& cnae = f->Empresas()->Cnae();
        for (const auto& [codigo, principal] : Atividades) {
            cnae.Append();
            cnae.FieldByName(QStringLiteral("codigo")).SetAsString(QString::fromLatin1(codigo));
            cnae.FieldByName(QStringLiteral("principal")).SetAsString(QString::fromLatin1(principal));
            cnae.Post();
        }
        return f;
    }
    QString Gravar(TfrmCadEmpresas* f) {
        f->AtualizarAcoes();
        return QdTeste::Recusa(Caixas, [f] { f->actDataSetPost->Execute(); });
    }
    QVariant Coluna(const char* Coluna, const char* Empresa = "1") {
        return Consultar(QStringLiteral("select %1 from cademp where acodemp = :e").arg(QLatin1String(Coluna)),
                         {{QStringLiteral("e"), QString::fromLatin1(Empresa)}})[0][0];
    }
    int Atividades() { return Consultar(QStringLiteral("select count(*) from empresas_cnae"))[0][0].toInt(); }
};

}  // namespace tst_fmCadEmpresas_impl

using namespace tst_fmCadEmpresas_impl;

// The activities and the tax number decide whether a company saves: none
// or exactly one main activity, an 11-digit number checked as a CPF, a
// 14-digit one as a CNPJ, other lengths as they are.
TEST_F(TfrmCadEmpresasTest, ActivitiesAndTaxNumberDecideTheSave) {
    const struct {
        const char* Nome;
        const char* Documento;
        QList<QPair<const char*, const char*>> Atividades;
        const char* Mensagem;  // empty: saved
    } casos[] = {
        {"no activity at all", "", {}, ""},
        {"one activity, none main", "", {{"4744001", "F"}}, "Marque um dos CNAE's como principal e tente novamente"},
        {"two main activities",
         "",
         {{"4744001", "T"}, {"4744099", "T"}},
         "Só será permitido 1(um) CNAE como atividade principal, verifique e tente novamente"},
        {"one main of two", "", {{"4744001", "T"}, {"4744099", "F"}}, ""},
        {"11 digits, a bad CPF", "12345678900", {}, "CPF inválido"},
        {"11 digits, a good CPF", "123.456.789-09", {}, ""},
        {"14 digits, a bad CNPJ", "11222333000180", {}, "CNPJ inválido"},
        {"14 digits, a good CNPJ", "11222333000181", {}, ""},
        {"12 digits pass unchecked", "123456789012", {}, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        Executar(QStringLiteral("delete from empresas_cnae"));
        Executar(QStringLiteral("update cademp set acgc = null where acodemp = '1'"));
        TfrmCadEmpresas* f = Editar(QString::fromUtf8(c.Documento), c.Atividades);
        const QString recusa = Gravar(f);
        if (*c.Mensagem) {
            EXPECT_EQ(recusa, QString::fromUtf8(c.Mensagem));
            EXPECT_TRUE(f->ExistemAlteracoes());  // nothing the user typed is lost
            EXPECT_TRUE(Coluna("acgc").isNull());
        } else {
            EXPECT_EQ(recusa, QStringLiteral("<0 caixas>"));
            EXPECT_EQ(Coluna("acgc").toString(), QString::fromUtf8(c.Documento));
            EXPECT_EQ(Atividades(), int(c.Atividades.size()));
        }
    }
}

// Saving the company the program runs on renews the process-wide copy the
// workers read; saving another company leaves it alone.
TEST_F(TfrmCadEmpresasTest, SavingTheCurrentCompanyRenewsTheProcessWideCopy) {
    TEmpresas atual;
    atual.SetOnMudarEmpresa([&](QObject*) { atual.CopiarPara(FEmpresaAtual); });
    EmpresaAtual = &atual;
    atual.FindByKey(QStringLiteral("1"));
    ASSERT_EQ(DadosEmpresaAtual().UF, QStringLiteral("SP"));
    for (const char* empresa : {"2", "1"}) {
        SCOPED_TRACE(empresa);
        auto* f = Abrir<TfrmCadEmpresas>();
        f->edtCodigo->SetText(QString::fromLatin1(empresa));
        emit f->edtCodigo->Exit();
        TDataSet& d = f->Empresas()->GetDataSet();
        ASSERT_EQ(d.FieldByName(QStringLiteral("ACODEMP")).AsString().trimmed(), QString::fromLatin1(empresa));
        d.Edit();
        // Abroad: no postal code, city or municipality to check.
        for (const char* coluna : {"ACEP", "ACIDADE", "COD_MUNICIPIO"}) d.FieldByName(QLatin1String(coluna)).Clear();
        d.FieldByName(QStringLiteral("AUF")).SetAsString(QStringLiteral("EX"));
        EXPECT_EQ(Gravar(f), QStringLiteral("<0 caixas>"));
        EXPECT_EQ(Coluna("auf", empresa).toString(), QStringLiteral("EX"));
        EXPECT_EQ(DadosEmpresaAtual().UF, QString::fromLatin1(*empresa == '1' ? "EX" : "SP"));
    }
    EmpresaAtual = nullptr;
}

// A contact postal code fills the contact address from the local table; one
// the table lacks clears it.
TEST_F(TfrmCadEmpresasTest, ContactPostalCodeFillsOrClearsTheContactAddress) {
    const struct {
        const char* CEP;
        const char* Endereco;
        const char* Cidade;
        const char* UF;
    } casos[] = {
        {"13015001", "RUA BARAO DE JAGUARA", "CAMPINAS", "SP"},
        {"99999999", "", "", ""},
    };
    auto* f = Abrir<TfrmCadEmpresas>();
    // The city list is the state's: the company's city shows in it.
    EXPECT_EQ(f->lkCidade->count(), 1);
    EXPECT_EQ(f->lkCidade->currentText(), QStringLiteral("CAMPINAS"));
    TDataSet& d = f->Empresas()->GetDataSet();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.CEP);
        d.Edit();
        d.FieldByName(QStringLiteral("AENDERECO_CONTATO")).SetAsString(QStringLiteral("RUA VELHA"));
        d.FieldByName(QStringLiteral("ACEP_CONTATO")).SetAsString(QString::fromLatin1(c.CEP));
        EXPECT_EQ(d.FieldByName(QStringLiteral("AENDERECO_CONTATO")).AsString(), QString::fromLatin1(c.Endereco));
        EXPECT_EQ(d.FieldByName(QStringLiteral("ACIDADE_CONTATO")).AsString(), QString::fromLatin1(c.Cidade));
        EXPECT_EQ(d.FieldByName(QStringLiteral("AUF_CONTATO")).AsString().trimmed(), QString::fromLatin1(c.UF));
        d.Cancel();
    }
}

// The registry asks for its rights: a user who may not change companies
// is refused before anything is written, one who may not print gets no sheet.
TEST_F(TfrmCadEmpresasTest, MissingRightsRefuseSavingAndPrinting) {
    GravarDireitos(8, "TTFTTF", QStringLiteral("EMPRESAS"));
    Logar(8);
    auto* f = Abrir<TfrmCadEmpresas>();
    TDataSet& d = f->Empresas()->GetDataSet();
    d.Edit();
    d.FieldByName(QStringLiteral("ANOMEFANTASIA")).SetAsString(QStringLiteral("OUTRO NOME"));
    EXPECT_EQ(Gravar(f), QStringLiteral("Acesso negado"));
    EXPECT_EQ(Coluna("anomefantasia").toString(), QStringLiteral("LOJA TESTE"));
    d.Cancel();
    f->AtualizarAcoes();
    EXPECT_EQ(QdTeste::Recusa(Caixas, [f] { f->actImprimir->Execute(); }), QStringLiteral("Acesso negado"));
}

// F3 in the activity grid's code column picks a CNAE by its description and
// the row takes its id and description.
TEST_F(TfrmCadEmpresasTest, TheCnaeSearchFillsTheActivityRow) {
    QdTeste::TModalRoteirizado modal;
    QStringList listados;
    modal.Esperar([&](TForm& Form) {
        auto& p = dynamic_cast<TfrmDlgPesquisa&>(Form);
        EXPECT_EQ(p.Caption(), QStringLiteral("Pesquisa de CNAE"));
        p.edtWhat->SetText(QStringLiteral("mat"));
        p.btnPesquisar->Click();
        for (p.Query1.First(); !p.Query1.Eof(); p.Query1.Next()) listados << p.Query1.Fields()[0].AsString();
        p.Query1.First();
        p.findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
        return int(p.ModalResult());
    });
    auto* f = Abrir<TfrmCadEmpresas>();
    f->Empresas()->GetDataSet().Edit();
    TDataSet& cnae = f->Empresas()->Cnae();
    cnae.Append();
    f->dbgCnae->setFocus();
    f->dbgCnae->setCurrentIndex(f->dbgCnae->model()->index(0, 1));
    Word tecla = VK_F3;
    f->FormKeyDown(tecla, 0);
    // A case-insensitive, accent-insensitive prefix: both "MATERIA…" rows.
    EXPECT_EQ(listados, (QStringList{"4744099", "4742300"}));
    EXPECT_EQ(cnae.FieldByName(QStringLiteral("codigo")).AsString(), QStringLiteral("4744099"));
    EXPECT_EQ(cnae.FieldByName(QStringLiteral("cnae_id")).AsInteger(), 2);
    EXPECT_EQ(cnae.FieldByName(QStringLiteral("descricao")).AsString(), QStringLiteral("MATERIAIS DE CONSTRUCAO"));
}

// The sheet lists every company in its framed boxes, the code with two
// digits, and reads back from the PDF.
TEST_F(TfrmCadEmpresasTest, TheCompanySheetRendersToPdf) {
    Executar(QStringLiteral("update cademp set acgc = '11222333000181', afone = '1932345678' where acodemp = '1'"));
    TrepCadEmpresas ficha;
    const TQRPreparedReport r = ficha.Prepare();
    QdTeste::TPastaTemporaria pasta;
    const QString pdf = pasta.Arquivo(QStringLiteral("empresas.pdf"));
    r.ExportToPdf(pdf);
    if (const QString fotos = qEnvironmentVariable("QD_FOTOS"); !fotos.isEmpty())
        r.ExportToPng(fotos + QStringLiteral("/ficha_empresa.png"), 0, 96);
    const QString texto = QdTeste::TextoDoPdf(pdf);
    for (const char* esperado : {"FICHA DA EMPRESA", "DADOS CADASTRAIS DA EMPRESA", "RAZAO SOCIAL", "LOJA DE TESTE LTDA",
                                 "FILIAL DE TESTE LTDA", "11222333000181", "ENDEREÇO NA WEB", "01"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << " in " << texto.toStdString();
}
