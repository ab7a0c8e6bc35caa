// The budget screens and the cost-centre registry headless over the
// expense fixture: cost centre 3 "ADMINISTRACAO GERAL" and category 4.
#include "BancoDespesas.h"

#include <QdFotos.h>
#include <QdTelas.h>
#include <dmCentroCustos.h>
#include <dmCustomMetas.h>
#include <fmCadCentroCustos.h>
#include <fmCadMetasCategoria.h>
#include <fmCadMetasCentroCustos.h>
#include <repListagemCentrosCustosXMetas.h>
#include <ztDBEdits.h>

#include <QCoreApplication>
#include <QPointer>

namespace {

class TCadMetasTest : public TBancoDespesas {
protected:
    TCadMetasTest() {
        Executar(QStringLiteral("insert into cadprog (acodprograma, adescprograma) values ('CENTRO_CUSTOS', "
                                "'CENTRO_CUSTOS')"));
        Executar(QStringLiteral("insert into tabperm (acodusuario, acodprograma, lacessar, lincluir, lgravar, "
                                "lexcluir, lconsultar, limprimir) values (7, 'CENTRO_CUSTOS', 'T', 'T', 'T', 'T', "
                                "'T', 'T')"));
        Logar(7);
    }
    ~TCadMetasTest() override {
        delete FForm.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    template <class T>
    T* Abrir() {
        delete FForm.data();
        auto* f = TForm::Create<T>();
        FForm = f;
        f->show();
        EXPECT_TRUE(QdTeste::Ativar(f));
        return f;
    }
    // The toolbar's enabling runs in the idle cycle; a click comes after it.
    static void Acionar(TfrmToolBarForm& F, TAction* Acao) {
        F.AtualizarAcoes();
        Acao->Execute();
    }
    // A new budget of Ano for the key Codigo with the first three months.
    void Digitar(TfrmCustomCadMetas& F, int Ano, int Codigo, double M1, double M2, double M3) {
        Acionar(F, F.actDataSetInsert);
        F.edtAno->SetText(QString::number(Ano));
        F.edtCodigo->SetText(QString::number(Codigo));
        F.edtCodigo->setFocus();
        F.edtCodigoExit();
        TDataSet& d = F.Metas()->GetDataSet();
        d.FieldByName(QStringLiteral("MES_01")).SetAsFloat(M1);
        d.FieldByName(QStringLiteral("MES_02")).SetAsFloat(M2);
        d.FieldByName(QStringLiteral("MES_03")).SetAsFloat(M3);
    }

    QPointer<TForm> FForm;
    QdTeste::TCaixasRoteirizadas Caixas;
};

// 100 + 200 + 300 make the quarter and the year 600; a second budget of the
// same cost centre and year is refused, another year is not.
TEST_F(TCadMetasTest, SegundaMetaDoAnoRecusadaETotaisSomam) {
    auto* f = Abrir<TfrmCadMetasCentroCustos>();
    Digitar(*f, 2026, 3, 100, 200, 300);
    EXPECT_EQ(f->edtTrimestre[0]->text(), QStringLiteral("600,00"));
    EXPECT_EQ(f->edtTotalAno->text(), QStringLiteral("600,00"));
    f->AtualizarAcoes();
    FotografarWidget(*f, QStringLiteral("fmCadMetasCentroCustos"));
    Acionar(*f, f->actDataSetPost);
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Registro Gravado com Sucesso!"));
    EXPECT_EQ(Linhas(QStringLiteral("select ano, centro_custo_id, mes_01, mes_02, mes_03, mes_04 from "
                                    "metas_centro_custos")),
              QStringLiteral("2026:10:100:200:300:0"));

    Digitar(*f, 2026, 3, 1, 1, 1);
    Acionar(*f, f->actDataSetPost);
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("A meta para este centro de custo neste ano já foi criada"));
    Acionar(*f, f->actDataSetCancel);
    Digitar(*f, 2027, 3, 1, 1, 1);
    Acionar(*f, f->actDataSetPost);
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Registro Gravado com Sucesso!"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from metas_centro_custos")), QStringLiteral("2"));
}

// Cost-centre codes are each company's own: company 2's centre 3 and its
// budget are neither loaded nor counted as a duplicate in company 1.
TEST_F(TCadMetasTest, OutraEmpresaComMesmoCodigoNaoInterfere) {
    Executar(QStringLiteral("insert into centro_custos (id, codigo, descricao, acodempresa) values (5, 3, 'FILIAL', "
                            "'2')"));
    Executar(QStringLiteral("insert into metas_centro_custos (id, ano, centro_custo_id, mes_01, acodempresa) values "
                            "(900, 2026, 5, 999, '2')"));
    auto* f = Abrir<TfrmCadMetasCentroCustos>();
    f->edtCodigo->setFocus();
    f->edtAno->SetText(QStringLiteral("2026"));
    f->edtCodigo->SetText(QStringLiteral("3"));
    f->edtCodigoExit();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Registro não encontrado"));
    EXPECT_NE(f->edtTotalAno->text(), QStringLiteral("999,00"));
    Digitar(*f, 2026, 3, 100, 0, 0);
    Acionar(*f, f->actDataSetPost);
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Registro Gravado com Sucesso!"));
    EXPECT_EQ(Linhas(QStringLiteral("select centro_custo_id, mes_01, acodempresa from metas_centro_custos order by "
                                    "centro_custo_id")),
              QStringLiteral("5:999:2;10:100:1"));
}

// The year must lie within 1900 and 2100 for a budget to be stored.
TEST_F(TCadMetasTest, AnoForaDoIntervaloRecusado) {
    auto* f = Abrir<TfrmCadMetasCentroCustos>();
    const struct {
        int Ano;
        const char* Mensagem;
    } casos[] = {{1899, "Ano Inválido"},
                 {2101, "Ano Inválido"},
                 {1900, "Registro Gravado com Sucesso!"},
                 {2100, "Registro Gravado com Sucesso!"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Ano);
        Digitar(*f, c.Ano, 3, 1, 0, 0);
        Acionar(*f, f->actDataSetPost);
        EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8(c.Mensagem));
        Acionar(*f, f->actDataSetCancel);
    }
    EXPECT_EQ(Linhas(QStringLiteral("select ano from metas_centro_custos order by ano")), QStringLiteral("1900;2100"));
}

// The category family: its own duplicate message; browsing a key without a
// budget in the year warns and a stored one loads with its totals.
TEST_F(TCadMetasTest, CategoriaCarregaOuAvisaAoSairDoCodigo) {
    auto* f = Abrir<TfrmCadMetasCategoria>();
    Digitar(*f, 2026, 4, 10, 20, 30);
    Acionar(*f, f->actDataSetPost);
    ASSERT_EQ(Caixas.Ultima().Texto, QStringLiteral("Registro Gravado com Sucesso!"));
    Digitar(*f, 2026, 4, 1, 1, 1);
    Acionar(*f, f->actDataSetPost);
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("A meta para esta categoria neste ano já foi criada"));
    Acionar(*f, f->actDataSetCancel);

    // Leaving the code for a month edit: the year is not where the focus goes.
    f->edtCodigo->setFocus();
    f->edtAno->SetText(QStringLiteral("2025"));
    f->edtCodigo->SetText(QStringLiteral("4"));
    f->edtCodigoExit();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Registro não encontrado"));
    f->edtAno->SetText(QStringLiteral("2026"));
    f->edtCodigo->setFocus();
    f->edtCodigoExit();
    EXPECT_EQ(f->edtDescricao->Text(), QStringLiteral("MANUTENCAO DE EQUIPAMENTOS"));
    EXPECT_EQ(f->edtTotalAno->text(), QStringLiteral("60,00"));
    f->edtCodigo->SetText(QStringLiteral("99"));
    f->edtCodigoExit();
    EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8("Categoria inválida"));
    EXPECT_EQ(f->edtCodigo->Text(), QString());

    // The loaded budget goes after the question; the edits are emptied.
    f->edtCodigo->SetText(QStringLiteral("4"));
    f->edtCodigoExit();
    Caixas.Responder(IDYES);
    Acionar(*f, f->actDataSetDelete);
    EXPECT_EQ(Caixas.Ultima().Titulo, QStringLiteral("Excluir"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from metas_categoria")), QStringLiteral("0"));
    EXPECT_EQ(f->edtAno->Text(), QString());
}

// A cost centre without a budget is listed once with "Sem Meta" and dashes;
// a budgeted one once per year with its total.
TEST_F(TCadMetasTest, ListagemMostraCentroSemMeta) {
    Executar(QStringLiteral("insert into centro_custos (id, codigo, descricao, acodempresa) "
                            "values (11, 4, 'MARKETING E EVENTOS', '1')"));
    Executar(QStringLiteral("insert into metas_centro_custos (ano, centro_custo_id, mes_01, mes_02, mes_03, "
                            "acodempresa) values (2026, 10, 100, 200, 300, '1')"));
    TqrListagemCentrosCustosXMetas rel;
    if (const QString fotos = qEnvironmentVariable("QD_FOTOS"); !fotos.isEmpty())
        rel.Prepare().ExportToPng(fotos + QStringLiteral("/repListagemCentrosCustosXMetas.png"), 0, 96);
    const QString texto = TextoDoPdf(rel);
    EXPECT_TRUE(texto.contains(QRegularExpression(QStringLiteral("00004 +MARKETING E EVENTOS +- +Sem Meta( +-){13}"))))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QRegularExpression(
        QStringLiteral("00003 +ADMINISTRACAO GERAL +2026 +Com Meta +100,00 +200,00 +300,00( +0,00){9} +600,00"))))
        << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Total Geral:"))) << texto.toStdString();
}

// A new cost centre takes its code from the company's sequence and shows it;
// a user who may only look cost centres up is refused the rest.
TEST_F(TCadMetasTest, CentroDeCustoNovoRecebeCodigoDaSequencia) {
    Executar(QStringLiteral("update or insert into tbl_sequencias (acodempresa, nome, valor) values ('1', "
                            "'centro_custos', 6) matching (acodempresa, nome)"));
    auto* f = Abrir<TfrmCadCentroCustos>();
    Acionar(*f, f->actDataSetInsert);
    EXPECT_EQ(f->edtCodigo->Text(), QStringLiteral("(Auto)"));
    f->CentroCustos()->GetDataSet().FieldByName(QStringLiteral("DESCRICAO")).SetAsString(QStringLiteral("DEPOSITO CENTRAL"));
    f->CentroCustos()->GetDataSet().FieldByName(QStringLiteral("DESCRICAO_CURTA")).SetAsString(QStringLiteral("DEPOSITO"));
    FotografarWidget(*f, QStringLiteral("fmCadCentroCustos"));
    Acionar(*f, f->actDataSetCancel);
    EXPECT_TRUE(f->edtCodigo->isEnabled());
    EXPECT_EQ(f->ActiveControl(), f->edtCodigo);
    Acionar(*f, f->actDataSetInsert);
    f->CentroCustos()->GetDataSet().FieldByName(QStringLiteral("DESCRICAO")).SetAsString(QStringLiteral("DEPOSITO CENTRAL"));
    f->CentroCustos()->GetDataSet().FieldByName(QStringLiteral("DESCRICAO_CURTA")).SetAsString(QStringLiteral("DEPOSITO"));
    Acionar(*f, f->actDataSetPost);
    EXPECT_EQ(f->edtCodigo->Text(), QStringLiteral("00007"));
    EXPECT_TRUE(f->edtCodigo->isEnabled());
    EXPECT_EQ(Linhas(QStringLiteral("select codigo, descricao, descricao_curta from centro_custos where codigo = 7")),
              QStringLiteral("7:DEPOSITO CENTRAL:DEPOSITO"));

    GravarDireitos(7, "TFFFTF", QStringLiteral("CENTRO_CUSTOS"));
    Logar(7);
    for (TAction* a : {f->actDataSetInsert, f->actImprimir}) {
        Caixas.Limpar();
        Acionar(*f, a);
        EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Acesso negado")) << a->objectName().toStdString();
    }
    f->edtCodigo->SetText(QStringLiteral("3"));
    emit f->edtCodigo->Exit();
    EXPECT_EQ(f->CentroCustos()->GetDescricao(), QStringLiteral("ADMINISTRACAO GERAL"));
}

}  // namespace
