#include "BancoCadastrosProdutos.h"
#include "../../qd_telas_base/tests/BancoTelas.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <fmCadTiposNota.h>
#include <fmDlgPesquisa.h>
#include <fmDlgPesquisaClassTribIbsCbs.h>
#include <fmDlgPesquisaTiposNota.h>
#include <uEventos.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QComboBox>
#include <QPointer>
#include <QTabWidget>

namespace tst_fmCadTiposNota_impl {

class TCadTiposNotaTest : public TBancoCadastrosProdutos {
protected:
    TCadTiposNotaTest() {
        const char* const linhas[] = {
            "insert into operacoes (acodnatope, adescnatope) values ('5.102', 'VENDA DE MERCADORIA')",
            "insert into operacoes (acodnatope, adescnatope) values ('1.202', 'DEVOLUCAO DE VENDA')",
            "insert into operacoes (acodnatope, adescnatope) values ('1.102', 'COMPRA PARA COMERCIALIZACAO')",
            "insert into class_trib_ibs_cbs (codigo, descricao, descricao_completa) values ('000001', "
            "'Tributação integral', 'Situações tributadas integralmente pelo IBS e CBS.')",
            "insert into class_trib_ibs_cbs (codigo, descricao, descricao_completa) values ('200003', "
            "'Redução de 60%', 'Operações com redução de 60% das alíquotas.')",
            "insert into class_trib_ibs_cbs (codigo, descricao, descricao_completa) values ('200004', "
            "'redução de 30%', 'Operações com redução de 30% das alíquotas.')",
            "insert into cst_pis_cofins (codigo, descricao) values ('01', 'Operação Tributável')",
            "insert into cst_pis_cofins (codigo, descricao) values ('50', 'Com Crédito')",
            "insert into cst_pis_cofins (codigo, descricao) values ('98', 'Outras de Entrada')",
            "insert into tbl_cst_ibs_cbs (codigo, descricao) values ('000', 'Tributação integral')",
            "insert into hist_padrao (id, categoria, descricao, acodempresa) values (1, 'NF', 'ICMS EXCLUIDO', '1')",
            "insert into hist_padrao (id, categoria, descricao, acodempresa) values (2, 'CP', 'ENERGIA', '1')",
            "insert into hist_padrao (id, categoria, descricao, acodempresa) values (3, 'NF', 'DA FILIAL', '2')",
            "insert into tipos_nota (id, atipo, adescricao, lbaixa_estoque, latlz_icms, serie_default_nfe, cst_pis, "
            "cst_cofins, cst_ipi) values (1, '01', 'VENDA', 'T', 'F', 1, '98', '98', '49')",
            "insert into tipos_nota (id, atipo, adescricao, lbaixa_estoque, latlz_icms, serie_default_nfe, cst_pis, "
            "cst_cofins, cst_ipi) values (3, '03', 'DEVOLUCAO', 'T', 'F', 1, '98', '98', '49')",
            "insert into tipos_nota_cfops (tipo_id, cfop) values (1, '5.102')",
        };
        for (const char* l : linhas) Executar(QString::fromUtf8(l));
        for (const char* programa : {"TIPOS_NOTA", "CFOS"}) {
            Executar(QStringLiteral("insert into cadprog (acodprograma, adescprograma) values (:p, :p)"),
                     {{QStringLiteral("p"), QString::fromLatin1(programa)}});
            Executar(QStringLiteral("insert into tabperm (acodusuario, acodprograma) values (7, :p)"),
                     {{QStringLiteral("p"), QString::fromLatin1(programa)}});
        }
        Direitos("TTTTTT", 7);
        Executar(QStringLiteral("set generator tipos_nota_idgen to 10"));
        TSysEventLogger::IdEstacao = [] { return 1; };
    }
    ~TCadTiposNotaTest() override {
        delete FForm;
        TSysEventLogger::IdEstacao = nullptr;
    }
    // The registry on type Id, as typing its code leaves it.
    TfrmCadTiposNota* Abrir(int Id) {
        delete FForm;
        auto* f = TForm::Create<TfrmCadTiposNota>();
        FForm = f;
        f->show();
        EXPECT_TRUE(QdTeste::Ativar(f));
        f->edtCodigo->SetText(QString::number(Id));
        emit f->edtCodigo->Exit();
        return f;
    }
    QString Gravar(TfrmCadTiposNota* f) {
        f->AtualizarAcoes();
        return QdTeste::Recusa(Caixas, [f] { f->actDataSetPost->Execute(); });
    }
    QVariant Coluna(const char* Coluna, int Id) {
        return Consultar(QStringLiteral("select %1 from tipos_nota where id = :i").arg(QLatin1String(Coluna)),
                         {{QStringLiteral("i"), Id}})
            .value(0)
            .value(0);
    }
    QStringList Auditoria() {
        QStringList linhas;
        for (const auto& l : Consultar(QStringLiteral("select observacoes from log_sys order by id")))
            linhas << l[0].toString();
        return linhas;
    }
    QdTeste::TCaixasRoteirizadas Caixas;
    QPointer<TForm> FForm;
};

}  // namespace tst_fmCadTiposNota_impl

using namespace tst_fmCadTiposNota_impl;

// A sales return's series must lie in 1..999 and its CSTs be inbound ones;
// the same values on a sale pass.
TEST_F(TCadTiposNotaTest, ASalesReturnNeedsASeriesAndInboundCsts) {
    const struct {
        const char* Nome;
        int Id;
        const char* Coluna;
        QVariant Valor;
        const char* Mensagem;  // empty: saved
    } casos[] = {
        {"series 0", 3, "SERIE_DEFAULT_NFE", 0, "Informe uma série válida e tente novamente"},
        {"series 1000", 3, "SERIE_DEFAULT_NFE", 1000, "Informe uma série válida e tente novamente"},
        {"series 1", 3, "SERIE_DEFAULT_NFE", 1, ""},
        {"series 999", 3, "SERIE_DEFAULT_NFE", 999, ""},
        {"outbound PIS CST", 3, "CST_PIS", QStringLiteral("01"), "Informe um CST do PIS válido e tente novamente"},
        {"no COFINS CST", 3, "CST_COFINS", QVariant(), "Informe um CST do COFINS válido e tente novamente"},
        {"outbound IPI CST", 3, "CST_IPI", QStringLiteral("50"), "Informe um CST do IPI válido e tente novamente"},
        {"a sale with series 0", 1, "SERIE_DEFAULT_NFE", 0, ""},
        {"a sale with an outbound CST", 1, "CST_PIS", QStringLiteral("01"), ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        auto* f = Abrir(c.Id);
        ASSERT_FALSE(f->cdsDados.IsEmpty());
        f->cdsDados.Edit();
        f->cdsDados.FieldByName(QLatin1String(c.Coluna)).SetValue(c.Valor);
        const QString recusa = Gravar(f);
        if (*c.Mensagem) {
            EXPECT_EQ(recusa, QString::fromUtf8(c.Mensagem));
            EXPECT_EQ(f->cdsDados.State(), dsEdit);
        } else {
            EXPECT_EQ(recusa, QStringLiteral("<0 caixas>"));
            EXPECT_EQ(Coluna(c.Coluna, c.Id), c.Valor);
        }
    }
}

// The kind of an existing type is fixed; a new one takes any.
TEST_F(TCadTiposNotaTest, TheKindIsSetOnlyWhileTheTypeIsNew) {
    auto* f = Abrir(1);
    f->cdsDados.Edit();
    EXPECT_EQ(QdTeste::Recusa(Caixas, [f] { f->cdsDados.FieldByName(QStringLiteral("ATIPO")).SetAsString(QStringLiteral("02")); }),
              QStringLiteral("Não é permitido alterar o tipo"));
    f->cdsDados.Cancel();
    f->AtualizarAcoes();
    f->actDataSetInsert->Execute();
    TDataSet& d = f->cdsDados;
    EXPECT_EQ(f->edtCodigo->Text(), QStringLiteral("(Auto)"));
    EXPECT_EQ(d.FieldByName(QStringLiteral("ATIPO")).AsString(), QStringLiteral("01"));
    EXPECT_EQ(d.FieldByName(QStringLiteral("CST_IPI")).AsString(), QStringLiteral("49"));
    d.FieldByName(QStringLiteral("ATIPO")).SetAsString(QStringLiteral("02"));
    d.FieldByName(QStringLiteral("ADESCRICAO")).SetAsString(QStringLiteral("COMPRA"));
    const int id = d.FieldByName(QStringLiteral("ID")).AsInteger();
    EXPECT_EQ(Gravar(f), QStringLiteral("<0 caixas>"));
    EXPECT_EQ(Coluna("atipo", id).toString(), QStringLiteral("02"));
    EXPECT_EQ(Coluna("lbaixa_estoque", id).toString(), QStringLiteral("F"));
    EXPECT_EQ(f->edtCodigo->Text(), QString::number(id));
    // Saving a new type writes no audit line.
    EXPECT_TRUE(Auditoria().isEmpty());
}

// A change of an existing type leaves one audit line per changed audited
// column: the description alone gives exactly one.
TEST_F(TCadTiposNotaTest, ChangingTheDescriptionWritesOneAuditLine) {
    const struct {
        const char* Nome;
        QList<QPair<const char*, const char*>> Campos;
        QStringList Linhas;
    } casos[] = {
        {"description",
         {{"ADESCRICAO", "VENDA A VISTA"}},
         {"Tipos de Nota Alterado (Descrição) Cod/Desc: 1-VENDA  -  de (VENDA) para (VENDA A VISTA)"}},
        {"two flags",
         {{"LATLZ_ICMS", "T"}, {"LBAIXA_ESTOQUE", "F"}},
         {"Tipos de Nota Alterado (Atualiza Estoque) Cod/Desc: 1-VENDA A VISTA  -  Foi Desmarcado",
          "Tipos de Nota Alterado (Atualiza ICMS) Cod/Desc: 1-VENDA A VISTA  -  Foi Marcado"}},
        {"an unaudited column", {{"CST_IBS_CBS", "000"}}, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        Executar(QStringLiteral("delete from log_sys"));
        auto* f = Abrir(1);
        f->cdsDados.Edit();
        for (const auto& [coluna, valor] : c.Campos)
            f->cdsDados.FieldByName(QLatin1String(coluna)).SetAsString(QString::fromUtf8(valor));
        EXPECT_EQ(Gravar(f), QStringLiteral("<0 caixas>"));
        EXPECT_EQ(Auditoria(), c.Linhas);
    }
}

// The CFOPs: one not registered is refused; one that does not fit the kind
// is asked about, and No keeps the type unsaved.
TEST_F(TCadTiposNotaTest, CfopsMustExistAndFitTheKindOrBeConfirmed) {
    auto* f = Abrir(1);
    ASSERT_NE(f->cdsCFOP, nullptr);
    EXPECT_EQ(f->cdsCFOP->RecordCount(), 1);
    EXPECT_EQ(f->cdsCFOP->FieldByName(QStringLiteral("descricao")).AsString(), QStringLiteral("VENDA DE MERCADORIA"));
    f->cdsCFOP->Append();
    EXPECT_EQ(QdTeste::Recusa(Caixas, [f] { f->cdsCFOP->FieldByName(QStringLiteral("cfop")).SetAsString(QStringLiteral("9.999")); }),
              QStringLiteral("CFOP não cadastrado!"));
    f->cdsCFOP->FieldByName(QStringLiteral("cfop")).SetAsString(QStringLiteral("1.202"));
    EXPECT_EQ(f->cdsCFOP->FieldByName(QStringLiteral("descricao")).AsString(), QStringLiteral("DEVOLUCAO DE VENDA"));
    Caixas.Responder(IDNO);
    Gravar(f);
    ASSERT_EQ(Caixas.Caixas().size(), 2);
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Operãção cancelada pelo usuário"));
    EXPECT_EQ(Caixas.Caixas().first().Texto,
              QStringLiteral("O CFOP (1.202-DEVOLUCAO DE VENDA) é incompatível com o tipo de nota. Deseja continuar "
                             "mesmo assim?"));
    EXPECT_EQ(Consultar(QStringLiteral("select count(*) from tipos_nota_cfops"))[0][0].toInt(), 1);
    Caixas.Responder(IDYES);
    Gravar(f);
    EXPECT_EQ(Consultar(QStringLiteral("select cfop from tipos_nota_cfops where tipo_id = 1 order by cfop")).size(), 2);
}

// The observation offers only the "NF" texts of the current company; Delete
// in it empties the field.
TEST_F(TCadTiposNotaTest, TheObservationListsTheCompanysNfTextsAndDeleteClearsIt) {
    auto* f = Abrir(1);
    EXPECT_EQ(f->cboObsNFeExcluirIcmsPisCofins->Items(), QStringList{QStringLiteral("ICMS EXCLUIDO")});
    f->cdsDados.Edit();
    f->cdsDados.FieldByName(QStringLiteral("OBS_EXCLUIR_ICMS_PIS_COFINS_ID")).SetAsInteger(1);
    f->cboObsNFeExcluirIcmsPisCofins->setFocus();
    Word tecla = VK_DELETE;
    f->FormKeyDown(tecla, 0);
    EXPECT_TRUE(f->cdsDados.FieldByName(QStringLiteral("OBS_EXCLUIR_ICMS_PIS_COFINS_ID")).IsNull());
}

// The classification search finds by code or by the description as typed,
// and its choice fills the type's code and shown description.
TEST_F(TCadTiposNotaTest, TheClassificationSearchFillsTheType) {
    QdTeste::TModalRoteirizado modal;
    const struct {
        const char* Nome;
        int Campo;
        const char* Texto;
        QStringList Listados;
    } buscas[] = {
        {"all, by code", TfrmDlgPesquisaCodDesc::CampoPorCodigo, "", {"000001", "200003", "200004"}},
        {"one code", TfrmDlgPesquisaCodDesc::CampoPorCodigo, "200003", {"200003"}},
        {"a description prefix", TfrmDlgPesquisaCodDesc::CampoPorDescricao, "Redu", {"200003", "200004"}},
        {"a quote in the text", TfrmDlgPesquisaCodDesc::CampoPorDescricao, "O'B", {}},
    };
    for (const auto& b : buscas) {
        SCOPED_TRACE(b.Nome);
        QStringList listados;
        modal.Esperar([&](TForm& Form) {
            auto& p = dynamic_cast<TfrmDlgPesquisa&>(Form);
            p.cboCampo->setCurrentIndex(b.Campo);
            emit p.cboCampo->activated(b.Campo);
            p.edtWhat->SetText(QString::fromLatin1(b.Texto));
            p.btnPesquisar->Click();
            for (p.Query1.First(); !p.Query1.Eof(); p.Query1.Next())
                listados << p.Query1.FieldByName(QStringLiteral("codigo")).AsString();
            return int(mrCancel);
        });
        IBundlePtr dados;
        EXPECT_FALSE(TfrmDlgPesquisaClassTribIbsCbs::Pesquisar(dados));
        EXPECT_EQ(dados->Count(), 0);
        EXPECT_EQ(listados, b.Listados);
    }
    modal.Esperar([&](TForm& Form) {
        auto& p = dynamic_cast<TfrmDlgPesquisa&>(Form);
        EXPECT_EQ(p.Caption(), QStringLiteral("Pesquisa Classificação Tributária IBS/CBS"));
        p.cboCampo->setCurrentIndex(TfrmDlgPesquisaCodDesc::CampoPorCodigo);
        emit p.cboCampo->activated(TfrmDlgPesquisaCodDesc::CampoPorCodigo);
        p.edtWhat->SetText(QStringLiteral("200003"));
        p.btnPesquisar->Click();
        Botao(p, "btnOk")->Click();
        return int(p.ModalResult());
    });
    auto* f = Abrir(1);
    f->spdFindClassTribIbsCbs->click();
    EXPECT_EQ(f->cdsDados.FieldByName(QStringLiteral("CLASS_TRIB_IBS_CBS")).AsString(), QStringLiteral("200003"));
    EXPECT_EQ(f->cdsDados.FieldByName(QStringLiteral("DESCR_CLASS_TRIB_IBS_CBS")).AsString(),
              QString::fromUtf8("Redução de 60%"));
    f->cdsDados.FieldByName(QStringLiteral("CLASS_TRIB_IBS_CBS")).SetAsString(QStringLiteral("999999"));
    EXPECT_TRUE(f->cdsDados.FieldByName(QStringLiteral("DESCR_CLASS_TRIB_IBS_CBS")).IsNull());
    EXPECT_EQ(Gravar(f), QStringLiteral("<0 caixas>"));
    EXPECT_EQ(Coluna("class_trib_ibs_cbs", 1).toString(), QStringLiteral("999999"));
}

// Deleting a type asks first and takes its CFOPs with it.
TEST_F(TCadTiposNotaTest, DeletingATypeTakesItsCfops) {
    auto* f = Abrir(1);
    f->AtualizarAcoes();
    Caixas.Responder(IDYES);
    f->actDataSetDelete->Execute();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Quer realmente excluir o registro?"));
    EXPECT_FALSE(Coluna("id", 1).isValid());
    EXPECT_EQ(Consultar(QStringLiteral("select count(*) from tipos_nota_cfops"))[0][0].toInt(), 0);
    EXPECT_TRUE(f->edtCodigo->Text().isEmpty());
}
