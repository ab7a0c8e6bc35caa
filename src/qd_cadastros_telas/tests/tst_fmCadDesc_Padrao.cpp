/*
 * Checks the screen of standard descriptions: the length and blank rules of each category, the
 * listing across companies and the company a new text is given. The fixture stores one text for
 * each of two companies, NovoTexto types and saves another through the screen, and Textos sums up
 * the table so that one comparison shows what was written and what was not.
 */
#include "BancoCadastros.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <fmCadDesc_Padrao.h>
#include <ztDBCtrls.h>
#include <ztDBEdits.h>

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace tst_fmCadDesc_Padrao_impl {

class TfrmCadDesc_PadraoTest : public TBancoCadastros {
protected:
    // The two seeds differ in category, company and length (11 and 19 characters), so each can be
    // recognised in the summaries of Textos.
    TfrmCadDesc_PadraoTest() {
        Executar(
            QStringLiteral("insert into hist_padrao (id, categoria, descricao, acodempresa) values "
                           "(1, 'CR', 'RECEBIMENTO', '1')"));
        Executar(
            QStringLiteral("insert into hist_padrao (id, categoria, descricao, acodempresa) values "
                           "(2, 'CP', 'PAGAMENTO DA FILIAL', '2')"));
    }
    // A new text of Categoria (its place in the list) with the description
    // Texto, saved.
    void NovoTexto(TfrmCadDesc_Padrao* f, int Categoria, const QString& Texto) {
        f->actDataSetInsert->Execute();
        // The same index picks the line in the box and the code in the field, so the list of codes
        // must keep the order of the box: 0 is ES and 4 is NF.
        f->cboCategoria->setCurrentIndex(Categoria);
        f->Tabela()
            .FieldByName(QStringLiteral("CATEGORIA"))
            .SetAsString(QStringList{"ES", "CT", "CR", "CP", "NF"}.at(Categoria));
        // The text goes in as key presses on the focused control, so it passes through the
        // control's own input handling instead of being put straight into the field.
        f->edtDescricao->setFocus();
        QTest::keyClicks(f->edtDescricao, Texto);
        f->AtualizarAcoes();
        f->actDataSetPost->Execute();
    }
    // Gives one "category|company|length" line for each text in id order, such as "CR|1|11" for
    // RECEBIMENTO. The length stands in for the text, which keeps the 80 and 81 character cases
    // readable.
    QStringList Textos() {
        QStringList textos;
        for (const auto& l : Consultar(QStringLiteral("select categoria, acodempresa, char_length(descricao) "
                                                      "from hist_padrao order by id")))
            textos << QStringLiteral("%1|%2|%3").arg(l[0].toString(), l[1].toString().trimmed(), l[2].toString());
        return textos;
    }
};

}  // namespace tst_fmCadDesc_Padrao_impl

using namespace tst_fmCadDesc_Padrao_impl;

// Only the fiscal notes' observations may pass 80 characters; a blank text
// is never saved. A refused text stays on screen as typed.
TEST_F(TfrmCadDesc_PadraoTest, TheLengthAndBlankRulesDependOnTheCategory) {
    const QString longo81 = QString(81, u'A');
    // The cases sit on both sides of the limit: 81 characters pass for NF and fail for CR, while
    // 80 pass for ES. Three blanks count as no description.
    const struct {
        const char* Nome;
        int Categoria;
        QString Texto;
        const char* Mensagem;  // empty: saved
    } casos[] = {
        {"note, 81", 4, longo81, ""},
        {"receivables, 81", 2, longo81,
         "Atenção, só é permitido uma descrição com mais de 80 caracteres se a categoria for (OBS. NOTA FISCAL)."},
        {"stock, 80", 0, QString(80, u'B'), ""},
        {"accounts, blanks", 1, QStringLiteral("   "), "Digite a descrição"},
    };
    auto* f = Abrir<TfrmCadDesc_Padrao>();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Nome);
        Caixas.Limpar();
        NovoTexto(f, c.Categoria, c.Texto);
        if (*c.Mensagem) {
            ASSERT_EQ(Caixas.Caixas().size(), 1);
            EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8(c.Mensagem));
            EXPECT_EQ(f->Tabela().State(), dsInsert);
            EXPECT_EQ(f->Tabela().FieldByName(QStringLiteral("DESCRICAO")).AsString(), c.Texto);
            // The refused text is still being inserted, so it is cancelled before the next case
            // starts its own insert.
            f->actDataSetCancel->Execute();
        } else {
            EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
        }
    }
    // The two seeds come first, then the two accepted texts in the order they were saved. The
    // refused ones left no row.
    EXPECT_EQ(Textos(), (QStringList{"CR|1|11", "CP|2|19", "NF|1|81", "ES|1|80"}));
}

// Every company's texts are listed, by category; a new one belongs to the
// company in use.
TEST_F(TfrmCadDesc_PadraoTest, ListsEveryCompanyAndANewTextBelongsToTheCurrentOne) {
    // The company is switched before the screen opens, so the screen works for company 2 from the
    // start.
    DefinirEmpresa("2");
    auto* f = Abrir<TfrmCadDesc_Padrao>();
    QStringList linhas;
    TIBTable& t = f->Tabela();
    // DisplayText gives the category's name where the field stores its code. The text with id 2
    // comes first because CONTAS A PAGAR sorts before CONTAS A RECEBER, which rules out an order
    // by id.
    for (t.First(); !t.Eof(); t.Next())
        linhas << t.FieldByName(QStringLiteral("CATEGORIA")).DisplayText() + u'|' +
                      t.FieldByName(QStringLiteral("ID")).AsString();
    EXPECT_EQ(linhas, (QStringList{"CONTAS A PAGAR|2", "CONTAS A RECEBER|1"}));
    f->actDataSetInsert->Execute();
    EXPECT_EQ(f->lblDescricao->text(), QStringLiteral("Descrição"));
    f->Tabela().FieldByName(QStringLiteral("CATEGORIA")).SetAsString(QStringLiteral("CP"));
    f->edtDescricao->setFocus();
    QTest::keyClicks(f->edtDescricao, QStringLiteral("tarifa bancaria"));
    // The label shows no length until something is typed; "tarifa bancaria" has 15 characters,
    // counting the space.
    EXPECT_EQ(f->lblDescricao->text(), QStringLiteral("Descrição, Tamanho: 15"));
    FotografarWidget(*f, QStringLiteral("fmCadDesc_Padrao"));
    f->AtualizarAcoes();
    f->actDataSetPost->Execute();
    EXPECT_TRUE(Caixas.Caixas().isEmpty()) << Caixas.Ultima().Texto.toStdString();
    // The newest text has the highest id, and its middle part shows company 2.
    EXPECT_EQ(Textos().last(), QStringLiteral("CP|2|15"));
}
