// The card fee tables' registries: a table typed on the screen is saved
// whole, a refused save keeps every row typed, the debit row of the
// instalment tables stands apart, and codes of the wrong kind are refused
// as they are left.
#include <fmCadCartoesTaxas.h>

#include "TelaCadastro.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <QdTelas.h>
#include <ztDialogs.h>

#include <QPointer>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace tst_fmCadCartoesTaxas_impl {

const QString Salvo = QStringLiteral("Registro Gravado com Sucesso!");

// Administrator 40, customer 41; brands 1 VISA (id 501) and 2 ELO (id 502).
class TfrmCadCartoesTaxasTest : public TTelaCadastro {
protected:
    TfrmCadCartoesTaxasTest() : TTelaCadastro({"CARTOES_ANTECIP", "CARTOES_PARC", "ADM_CARTOES", "CARTOES_BAND"}) {
        Executar(QStringLiteral("insert into cliente (acodcliente, acodempresa, anome, tipo_cadastro) values "
                                "(40, '1', 'REDE CARTOES', 'A')"));
        Executar(QStringLiteral("insert into cliente (acodcliente, acodempresa, anome, tipo_cadastro) values "
                                "(41, '1', 'JOSE DA SILVA', 'N')"));
        Executar(QStringLiteral("insert into cartoes_bandeiras (id, codigo, descricao) values (501, 1, 'VISA')"));
        Executar(QStringLiteral("insert into cartoes_bandeiras (id, codigo, descricao) values (502, 2, 'ELO')"));
    }
    static void Digitar(TztEdit* Campo, const QString& Texto) {
        Campo->setFocus();
        Campo->selectAll();
        QTest::keyClicks(Campo, Texto);
    }
    // Description, start date, administrator and brand typed as a user does.
    void Cabecalho(TfrmCadCartoesTaxas* f, const QString& Descricao, const QString& Adm, const QString& Bandeira) {
        f->actDataSetInsert->Execute();
        Digitar(f->edtDescricao, Descricao);
        Digitar(f->edtDataIni, QStringLiteral("01/03/2026"));
        Digitar(f->edtCodAdministradora, Adm);
        Digitar(f->edtCodBandeira, Bandeira);
        f->edtDescricao->setFocus();
    }
    static void Celula(QTableWidget* G, int Linha, int Coluna, const QString& Texto) {
        G->item(Linha, Coluna)->setText(Texto);
    }
    static QStringList Grade(QTableWidget* G) {
        QStringList r;
        for (int i = 0; i < G->rowCount(); ++i) {
            QStringList c;
            for (int j = 0; j < G->columnCount(); ++j) c << G->item(i, j)->text();
            r << c.join(u'|');
        }
        return r;
    }
};

}  // namespace tst_fmCadCartoesTaxas_impl

using namespace tst_fmCadCartoesTaxas_impl;

// Generated rows 1..3 are refused until the debit row 0 is added; the rows
// stay on the screen meanwhile, and the saved table is what the grid shows.
TEST_F(TfrmCadCartoesTaxasTest, InstalmentTableNeedsItsDebitRowAndKeepsWhatWasTyped) {
    auto* f = Abrir<TfrmCadCartoesParcelas>();
    Cabecalho(f, QStringLiteral("rede visa"), QStringLiteral("40"), QStringLiteral("1"));
    EXPECT_EQ(f->edtCodigo->Text(), QStringLiteral("(Auto)"));
    EXPECT_EQ(f->edtDescricaoAdministradora->Text(), QStringLiteral("REDE CARTOES"));
    EXPECT_EQ(f->edtDescricaoBandeira->Text(), QStringLiteral("VISA"));
    f->GerarParcelas(3);
    Celula(f->dbgItens, 0, 1, QStringLiteral("2,99"));
    Celula(f->dbgItens, 2, 1, QStringLiteral("3.99"));
    EXPECT_EQ(Gravar(f), QStringLiteral("O número de parcelas devem serem sequenciais, não podendo haver quebra de "
                                        "sequencia."));
    EXPECT_EQ(Linhas(QStringLiteral("select count(*) from cartoes_parcelas")), QStringLiteral("0"));
    EXPECT_EQ(Grade(f->dbgItens), (QStringList{QStringLiteral("001|2,99|Crédito"), QStringLiteral("002|0,00|Crédito"),
                                               QStringLiteral("003|3.99|Crédito")}));
    EXPECT_EQ(QdTeste::Recusa(Caixas, [&] { f->GerarParcelas(2); }),
              QStringLiteral("Não é possível executar operação se já houverem taxas definidas"));

    f->actNovaParcela->Execute();
    EXPECT_EQ(f->dbgItens->item(3, 0)->text(), QStringLiteral("004"));
    Celula(f->dbgItens, 3, 0, QStringLiteral("0"));
    Celula(f->dbgItens, 3, 1, QStringLiteral("1,59"));
    EXPECT_EQ(f->dbgItens->item(3, 2)->text(), QStringLiteral("Débito"));
    EXPECT_EQ(f->dbgItens->item(3, 0)->background().color(), QColor(166, 225, 181));
    EXPECT_EQ(f->dbgItens->item(0, 0)->background().color(), QColor(Qt::white));
    EXPECT_EQ(Gravar(f), QStringLiteral("Registro Gravado com Sucesso!"));
    EXPECT_EQ(Linhas(QStringLiteral("select p.descricao || '|' || p.dt_ini || '|' || p.adm_id || '|' || "
                                    "p.bandeira_id || '|' || t.num_parcelas || '|' || cast(t.taxa as numeric(9,2)) "
                                    "from cartoes_parcelas p join cartoes_parcelas_tx t on t.cartoes_parcelas_id = "
                                    "p.id order by t.num_parcelas")),
              QStringLiteral("REDE VISA|2026-03-01|40|501|0|1.59;REDE VISA|2026-03-01|40|501|1|2.99;"
                             "REDE VISA|2026-03-01|40|501|2|0.00;REDE VISA|2026-03-01|40|501|3|3.99"));
    EXPECT_EQ(f->edtCodigo->Text(), QStringLiteral("000001"));
    EXPECT_FALSE(f->Alterado());
    FotografarWidget(*f, QStringLiteral("fmCadCartoesParcelas"));

    // Read back by its code, then deleted with its rows.
    f->actDataSetInsert->Execute();
    f->actDataSetCancel->Execute();
    ASSERT_TRUE(f->Carregar(1));
    EXPECT_EQ(Grade(f->dbgItens).first(), QStringLiteral("000|1,59|Débito"));
    Caixas.Responder(IDYES);
    f->AtualizarAcoes();
    f->actDataSetDelete->Execute();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Tabela de parcelas de cartão excluída com sucesso"));
    EXPECT_EQ(Linhas(QStringLiteral("select (select count(*) from cartoes_parcelas) || '|' || count(*) from "
                                    "cartoes_parcelas_tx")),
              QStringLiteral("0|0"));
}

// What is typed in the fee column, and what the anticipation table stores
// or the message naming the instalment.
TEST_F(TfrmCadCartoesTaxasTest, FeesAsTypedOrTheInstalmentNamed) {
    const struct {
        QString Taxa;
        QString Esperado;  // stored fee, or the refusal
    } casos[] = {
        {QStringLiteral("2,5"), QStringLiteral("2.50")},
        {QStringLiteral("1.234,5"), QStringLiteral("Erro: Parcela No.: 002. Informe uma taxa válida e tente novamente")},
        {QStringLiteral("abc"), QStringLiteral("Erro: Parcela No.: 002. Informe uma taxa válida e tente novamente")},
        {QString(), QStringLiteral("Erro: Parcela No.: 002. Informe uma taxa válida e tente novamente")},
        {QStringLiteral("-1"), QStringLiteral("Erro: Parcela No.: 002. Informe uma taxa válida e tente novamente")},
        {QStringLiteral("100"), QStringLiteral("100.00")},
    };
    auto* f = Abrir<TfrmCadCartoesAntecipacao>();
    EXPECT_EQ(f->lblAtencao, nullptr) << "anticipation tables have no debit row";
    EXPECT_EQ(f->dbgItens->columnCount(), 2);
    for (const auto& c : casos) {
        Executar(QStringLiteral("delete from cartoes_antecipacao"));
        Cabecalho(f, QStringLiteral("ANTECIPA VISA"), QStringLiteral("40"), QStringLiteral("1"));
        f->GerarParcelas(2);
        Celula(f->dbgItens, 1, 1, c.Taxa);
        const QString recusa = Gravar(f);
        if (c.Esperado.startsWith(u'E')) {
            EXPECT_EQ(recusa, c.Esperado) << c.Taxa.toStdString();
            EXPECT_EQ(f->dbgItens->item(1, 1)->text(), c.Taxa) << "the typed fee stays";
            EXPECT_TRUE(f->Alterado());
            f->actDataSetCancel->Execute();
        } else {
            EXPECT_EQ(recusa, Salvo) << c.Taxa.toStdString();
            EXPECT_EQ(Linhas(QStringLiteral("select cast(cast(taxa as numeric(9,2)) as varchar(20)) from "
                                            "cartoes_antecipacao_tx where "
                                            "num_parcelas = 2")),
                      c.Esperado);
        }
    }
}

// An administrator code of another customer, or a brand that does not
// exist, is refused as it is left and does not stay behind; a second table
// for the same administrator and brand is refused by name.
TEST_F(TfrmCadCartoesTaxasTest, WrongAdministratorOrBrandRefusedAsTyped) {
    auto* f = Abrir<TfrmCadCartoesAntecipacao>();
    f->actDataSetInsert->Execute();
    f->edtCodAdministradora->SetText(QStringLiteral("41"));
    EXPECT_EQ(QdTeste::Recusa(Caixas, [&] { f->edtCodAdministradoraExit(); }),
              QStringLiteral("O registro informado não correponde a uma administradora de cartão. Verifique e "
                             "tente novamente"));
    EXPECT_EQ(f->edtCodAdministradora->Text(), QString());
    f->edtCodBandeira->SetText(QStringLiteral("9"));
    EXPECT_EQ(QdTeste::Recusa(Caixas, [&] { f->edtCodBandeiraExit(); }),
              QStringLiteral("Bandeira de cartão não cadastrada.\nVerifique e tente novamente"));
    EXPECT_EQ(f->Tabela().BandeiraId, 0);
    f->actDataSetCancel->Execute();

    Cabecalho(f, QStringLiteral("PRIMEIRA"), QStringLiteral("40"), QStringLiteral("2"));
    f->GerarParcelas(1);
    EXPECT_EQ(Gravar(f), Salvo);
    Cabecalho(f, QStringLiteral("SEGUNDA"), QStringLiteral("40"), QStringLiteral("2"));
    f->GerarParcelas(1);
    EXPECT_EQ(Gravar(f), QStringLiteral("Já existe um cadastro referente a esse administrador de cartão e bandeira.\n"
                                        "Verifique e tente novamente"));
    EXPECT_EQ(f->edtDescricao->Text(), QStringLiteral("SEGUNDA"));
    EXPECT_EQ(Linhas(QStringLiteral("select descricao from cartoes_antecipacao")), QStringLiteral("PRIMEIRA"));
}
