// The process engineering screen: a line typed with a process and a stage
// is saved whole; a refused save, by the checks or by the database, keeps
// everything typed; an existing line is drawn as a tree, edited and deleted.
#include "TelasProducao.h"

#include <CustomEdit.h>
#include <fmEngenhariaProcessos.h>
#include <uAppCore.h>
#include <uAppCoreExcecoes.h>

#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace tst_fmEngenhariaProcessos_impl {

class TEngenhariaProcessosTest : public TTelasProducao {
protected:
    TEngenhariaProcessosTest() {
        Executar(QStringLiteral("insert into tabperm (acodusuario, acodprograma, lacessar, lincluir, lgravar, "
                                "lexcluir, lconsultar, limprimir) values (1, 'ENG_PROCESSOS', 'T', 'T', 'T', 'T', 'T', "
                                "'T')"));
        Logar(1);
        // The fixture wrote line 1 by hand; the generators start past it, as in the demo.
        for (const char* g : {"pcp_linhas_idgen", "pcp_processos_idgen", "pcp_etapas_idgen"})
            Consultar(QStringLiteral("select gen_id(%1, 1) from rdb$database").arg(QLatin1String(g)));
        f.reset(TForm::Create<TfrmEngenhariaProcessos>());
        f->show();
    }
    static void Digitar(QTableWidget& G, int L, int C, const QString& T) { G.item(L, C)->setText(T); }
    // A new line of one process with one stage, typed as a user types it.
    void DigitarLinhaNova(const QString& Unidade) {
        f->Incluir();
        f->dbedtDescricao->setText(QStringLiteral("linha de pintura"));
        emit f->dbedtDescricao->textEdited(f->dbedtDescricao->text());
        f->IncluirProcesso();
        Digitar(*f->dbgProcessos, 0, 0, QStringLiteral("preparo"));
        Digitar(*f->dbgProcessos, 0, 2, QStringLiteral("s"));
        f->IncluirEtapa();
        Digitar(*f->dbgEtapas, 0, 0, QStringLiteral("lixar"));
        Digitar(*f->dbgEtapas, 0, 1, QStringLiteral("1"));
        Digitar(*f->dbgEtapas, 0, 3, QStringLiteral("12,5"));
        Digitar(*f->dbgEtapas, 0, 4, Unidade);
    }
    QString Linhas() {
        QStringList s;
        for (const auto& l : Consultar(QStringLiteral(
                 "select l.codigo, l.descricao, p.descricao, p.lterceirizado, e.descricao, e.recurso_id, "
                 "cast(e.qtde * 10 as integer), e.un "
                 "from pcp_linhas l join pcp_processos p on (p.linha_id = l.id) left join pcp_etapas e on "
                 "(e.processo_id = p.id) where l.id > 1 order by l.id, p.sequencia, e.sequencia"))) {
            QStringList c;
            for (const QVariant& v : l) c << v.toString().trimmed();
            s << c.join(u'|');
        }
        return s.join(u'\n');
    }
    TFormPtr<TfrmEngenhariaProcessos> f;
};

TEST_F(TEngenhariaProcessosTest, ANewLineIsSavedWholeWithItsCodeShown) {
    DigitarLinhaNova(QStringLiteral("min"));
    EXPECT_EQ(f->dbedtDescricao->text(), QStringLiteral("LINHA DE PINTURA"));
    EXPECT_EQ(f->dbgEtapas->item(0, 2)->text(), QStringLiteral("MONTADOR"));
    EXPECT_EQ(f->dbgEtapas->item(0, 4)->text(), QStringLiteral("MIN"));
    EXPECT_EQ(f->edtCodigo->Text(), QStringLiteral("(Auto)"));
    FotografarWidget(*f, QStringLiteral("fmEngenhariaProcessos_etapas"));
    f->Salvar();
    EXPECT_EQ(f->edtCodigo->Text(), QStringLiteral("2"));
    EXPECT_TRUE(f->edtCodigo->isEnabled());
    EXPECT_EQ(Linhas(), QStringLiteral("2|LINHA DE PINTURA|PREPARO|S|LIXAR|1|125|MIN"));
    f->pgcPaginas->setCurrentIndex(1);
    f->btnArvoreClick();
    f->btnExpadirArvoreClick();
    FotografarWidget(*f, QStringLiteral("fmEngenhariaProcessos_arvore"));
}

TEST_F(TEngenhariaProcessosTest, ARefusedSaveKeepsWhatWasTyped) {
    DigitarLinhaNova(QStringLiteral("dia"));
    EXPECT_EQ(Erro<uAppCore::EValidationError>([&] { f->Salvar(); }), QStringLiteral("Unidade de medida inválida."));
    EXPECT_EQ(f->pgcPaginas->currentWidget(), f->dbgEtapas);
    EXPECT_EQ(f->dbgEtapas->currentColumn(), 4);
    EXPECT_EQ(f->dbgEtapas->item(0, 4)->text(), QStringLiteral("DIA"));
    EXPECT_EQ(f->edtCodigo->Text(), QStringLiteral("(Auto)"));

    // The database refuses the stage after the line and process went in:
    // none of it stays, and the form is as typed, to be corrected.
    Digitar(*f->dbgEtapas, 0, 4, QStringLiteral("HOR"));
    Digitar(*f->dbgEtapas, 0, 3, QStringLiteral("150"));
    Executar(QStringLiteral("create exception e_etapa_recusada 'etapa recusada'"));
    Executar(QStringLiteral("create trigger pcp_etapas_teste for pcp_etapas before insert as begin if (new.qtde > "
                            "100) then exception e_etapa_recusada; end"));
    EXPECT_ANY_THROW(f->Salvar());
    EXPECT_EQ(Linhas(), QString());
    EXPECT_EQ(f->Linha().Id, 0);
    EXPECT_EQ(f->Linha().Processos.value(0).Id, 0);
    EXPECT_EQ(f->dbgProcessos->item(0, 0)->text(), QStringLiteral("PREPARO"));
    EXPECT_EQ(f->dbgEtapas->item(0, 3)->text(), QStringLiteral("150"));
    EXPECT_EQ(f->edtCodigo->Text(), QStringLiteral("(Auto)"));
    Digitar(*f->dbgEtapas, 0, 3, QStringLiteral("12,5"));
    f->Salvar();
    EXPECT_EQ(Linhas().count(u'\n'), 0);
    EXPECT_TRUE(Linhas().endsWith(QStringLiteral("|LIXAR|1|125|HOR")));
}

// A word typed where a number goes is refused by the column's title and
// stays in the cell to be corrected, the number before it kept; it used to be
// read as 0 without a word. A save while it stays is refused at that cell.
TEST_F(TEngenhariaProcessosTest, TextInANumberCellIsRefusedAndKept) {
    DigitarLinhaNova(QStringLiteral("min"));
    Digitar(*f->dbgProcessos, 0, 1, QStringLiteral("3"));
    const struct {
        QTableWidget* Grade;
        int Coluna;
        const char* Digitado;
        const char* Mensagem;
    } casos[] = {
        {f->dbgProcessos, 1, "tres", "Qtde a Produzir: \"tres\" não é um número válido"},
        {f->dbgProcessos, 3, "1,2,3", "Sequência: \"1,2,3\" não é um número válido"},
        {f->dbgEtapas, 1, "um", "Cod Recurso: \"um\" não é um número válido"},
        {f->dbgEtapas, 3, "doze e meio", "Qtde: \"doze e meio\" não é um número válido"},
        {f->dbgEtapas, 5, "2o", "Sequência: \"2o\" não é um número válido"},
    };
    const TProcessoProducao antes = f->Linha().Processos.value(0);
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Digitado);
        const QString valia = c.Grade->item(0, c.Coluna)->text();
        Digitar(*c.Grade, 0, c.Coluna, QString::fromUtf8(c.Digitado));
        EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8(c.Mensagem));
        EXPECT_EQ(c.Grade->item(0, c.Coluna)->text(), QString::fromUtf8(c.Digitado));
        EXPECT_EQ(Erro<uAppCore::EValidationError>([&] { f->Salvar(); }), QString::fromUtf8(c.Mensagem));
        EXPECT_EQ(f->pgcPaginas->currentWidget(), c.Grade);
        EXPECT_EQ(c.Grade->currentColumn(), c.Coluna);
        EXPECT_EQ(Linhas(), QString());
        Digitar(*c.Grade, 0, c.Coluna, valia);
    }
    const TProcessoProducao& p = f->Linha().Processos.value(0);
    EXPECT_EQ(p.QtdeProducao, 3);
    EXPECT_EQ(p.Sequencia, antes.Sequencia);
    ASSERT_EQ(p.Etapas.size(), 1);
    EXPECT_EQ(p.Etapas[0].RecursoId, 1);
    EXPECT_EQ(p.Etapas[0].Qtde, 12.5);
    EXPECT_EQ(p.Etapas[0].Sequencia, antes.Etapas.value(0).Sequencia);
    // Corrected, the line saves.
    f->Salvar();
    EXPECT_EQ(Linhas(), QStringLiteral("2|LINHA DE PINTURA|PREPARO|S|LIXAR|1|125|MIN"));
}

TEST_F(TEngenhariaProcessosTest, AnExistingLineIsDrawnEditedAndDeleted) {
    f->edtCodigo->SetAsInteger(1);
    f->edtCodigoExit();
    ASSERT_EQ(f->tvProcessos->topLevelItemCount(), 1);
    QTreeWidgetItem* raiz = f->tvProcessos->topLevelItem(0);
    EXPECT_EQ(raiz->text(0), QStringLiteral("LINHA MONTAGEM"));
    ASSERT_EQ(raiz->child(0)->childCount(), 1);
    EXPECT_EQ(raiz->child(0)->child(0)->text(0), QStringLiteral("MONTAGEM"));
    EXPECT_EQ(raiz->child(0)->child(0)->child(0)->text(0), QStringLiteral("MONTAR"));

    // An edit: the tree waits for it to be saved or cancelled.
    f->IncluirEtapa();
    EXPECT_TRUE(f->Editando());
    f->btnArvoreClick();
    EXPECT_TRUE(Caixas.Ultima().Texto.startsWith(QStringLiteral("Em modo do edição.")));
    Digitar(*f->dbgEtapas, 1, 0, QStringLiteral("conferir"));
    Digitar(*f->dbgEtapas, 1, 1, QStringLiteral("1"));
    Digitar(*f->dbgEtapas, 1, 3, QStringLiteral("90"));
    Digitar(*f->dbgEtapas, 1, 4, QStringLiteral("MIN"));
    f->Salvar();
    EXPECT_EQ(Linhas(), QString());
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pcp_etapas where processo_id = 1 and descricao = 'CONFERIR' "
                                    "and qtde = 90 and un = 'MIN' and sequencia = 2")),
              1);

    // Removing the stage and cancelling leaves it saved.
    f->dbgEtapas->setCurrentCell(1, 0);
    f->ExcluirEtapa();
    f->Cancelar();
    EXPECT_EQ(f->dbgEtapas->rowCount(), 2);

    f->Excluir();
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pcp_etapas")), 0);
    EXPECT_EQ(Contar(QStringLiteral("select count(*) from pcp_linhas")), 0);
}

}  // namespace tst_fmEngenhariaProcessos_impl
