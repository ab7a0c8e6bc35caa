// The stock dialogs of one product (count, movement, transfer), headless,
// over fixture rows: product 0001 initialised with 10 units in sectors 1 and
// 2 on 10/01/2026; sector 7 has a row but was never initialised.
#include "../../qd_cadastros_produtos_telas/tests/BancoCadastrosProdutos.h"

#include <CustomEdit.h>
#include <DateUtils.h>
#include <QdFotos.h>
#include <SysUtils.h>
#include <dmConfig.h>
#include <fmDlgMovEstoq.h>
#include <ztButton.h>

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QRadioButton>
#include <QTabWidget>

namespace {

// Runs the count, movement and transfer dialogs against one product and reads the result back from
// the tables. Each test opens its dialog, enters a product, fills the fields and posts; a refusal
// shows up either as a message box or as an exception. Estoque() gives the balance per sector and
// Movimentos() the movements posted since the fixture, so one checks the effect and the other the
// record of it. The fixture's opening movements have type I, which Movimentos() leaves out.
class TDlgMovEstoqTest : public TBancoCadastrosProdutos {
protected:
    TDlgMovEstoqTest() {
        GetLocalConfig().SetUsarCodBarras(false);
        // The list gives the sectors where the product has a stock row. Sectors 1000 and 1002
        // exist but are not in it, which the tests use for a sector without the product's row.
        NovoProduto(QStringLiteral("0001"), {{QStringLiteral("aunidade"), QStringLiteral("CX")},
                                             {QStringLiteral("alocalizacao"), QStringLiteral("A1")}},
                    {1, 2, 7, 1001});
        // Being initialised takes the movement of type I, not just a balance. Sector 7 gets none,
        // and the transfer test expects it to be refused for that reason.
        for (int setor : {1, 2}) {
            Executar(QStringLiteral("insert into movestoq (dimplantacao, acodempresa, acodproduto, nqtdemov, atipomov, "
                                    "setor_id) values ('2026-01-10 08:00', '1', '0001', 10, 'I', :s)"),
                     {{QStringLiteral("s"), setor}});
            Executar(QStringLiteral("update produtos_estoque set nestoqatual = 10 where acodproduto = '0001' and "
                                    "setor_id = :s"),
                     {{QStringLiteral("s"), setor}});
        }
        // Keeps the product's own balance equal to the sum of its sectors: 10 + 10, with nothing
        // in 7 and 1001.
        Executar(QStringLiteral("update produtos set nestoqatual = 20 where acodproduto = '0001'"));
    }

    // The form is shown before a test touches it and handed over in a TFormPtr that the test keeps
    // as a local, so several dialogs can be open at once, as in ComRomaneioSoSetoresAcimaDe1000.
    template <class T>
    TFormPtr<T> Abrir() {
        TFormPtr<T> f(TForm::Create<T>());
        f->show();
        return f;
    }
    // Exit() stands for the user leaving the field, after which the tests expect the product's
    // data to be filled in. The transfer dialog has a code field of its own, edtCodTransf, so its
    // tests do not use this helper.
    template <class T>
    static void Produto(T& F, const char* Codigo) {
        F.edtCodigo->SetText(QString::fromLatin1(Codigo));
        F.edtCodigo->Exit();
    }
    // Columns are joined by a colon and rows by a semicolon, in sector order: "1:7;2:10" means 7
    // units in sector 1 and 10 in sector 2.
    QString Estoque() {
        return Linhas(QStringLiteral("select setor_id, nestoqatual from produtos_estoque where acodproduto = '0001' "
                                     "order by setor_id"));
    }
    QString Movimentos() {
        return Linhas(QStringLiteral("select setor_id, nqtdemov, atipomov, aobservacao from movestoq where "
                                     "atipomov <> 'I' order by id"));
    }
    // Joins the data behind the entries, not their captions: the sector numbers, in list order.
    // The tests pick a sector by the same data through findData.
    static QString Itens(const QComboBox& Lista) {
        QStringList itens;
        for (int i = 0; i < Lista.count(); ++i) itens << Lista.itemData(i).toString();
        return itens.join(u',');
    }

    // Stands in for the user at message boxes: Responder gives the answer before the click that
    // asks, and Ultima holds the last box shown.
    QdTeste::TCaixasRoteirizadas Caixas;
};

TEST_F(TDlgMovEstoqTest, ContagemZeroGuardadaENegativaRecusada) {
    auto f = Abrir<TfrmDlgLanBalanco>();
    EXPECT_EQ(f->Caption(), QStringLiteral("Lançamento do Balanco"));
    // Both pages belong to the same page control, so each dialog is checked for hiding the page of
    // the other.
    EXPECT_FALSE(f->pgcMovimento->isTabVisible(f->pgcMovimento->indexOf(f->tsTransferencia)));
    EXPECT_EQ(Itens(*f->cbxSetor), QStringLiteral("1,2,7,1000,1001,1002"));
    Produto(*f, "0001");
    EXPECT_EQ(f->edtDescricao->Text(), QStringLiteral("PRODUTO 0001"));
    EXPECT_EQ(f->edtUnidade->Text(), QStringLiteral("CX"));
    EXPECT_EQ(f->edtLocalizacao->Text(), QStringLiteral("A1"));
    FotografarWidget(*f, QStringLiteral("fmDlgLanBalanco"));

    f->cbxSetor->setCurrentIndex(f->cbxSetor->findData(2));
    f->edtQuantidade->SetAsFloat(-1);
    f->btnLancar->click();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Quantidade inválida"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from produtos_estoque where data_cont is not null")),
              QStringLiteral("0"));

    // Zero is a valid count: the shelf was looked at and found empty. The date tells it apart from
    // a sector not counted, so the queries look at data_cont and not at the quantity.
    f->edtQuantidade->SetAsFloat(0);
    f->btnLancar->click();
    EXPECT_EQ(Linhas(QStringLiteral("select setor_id, quant_cont, data_cont from produtos_estoque where data_cont "
                                    "is not null")),
              QStringLiteral("2:0:") + FormatDateTime(QStringLiteral("dd/mm/yyyy"), Date()));
    // A sector without the product's row says so and stores nothing.
    f->cbxSetor->setCurrentIndex(f->cbxSetor->findData(1002));
    f->edtQuantidade->SetAsFloat(4);
    // The handler is called directly because an exception should not travel through a Qt signal,
    // as it would with click(). Erro catches it and returns its text.
    EXPECT_EQ(Erro<Exception>([&] { f->btnLancarClick(); }),
              QStringLiteral("Não foi possível atualizar a quantidade contada do produto 0001 no setor 1002"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from produtos_estoque where data_cont is not null")),
              QStringLiteral("1"));
}

// With packing slips the count and movement lists hold only the sectors
// above 1000: the movement starts on 1001, the count on the first listed.
TEST_F(TDlgMovEstoqTest, ComRomaneioSoSetoresAcimaDe1000) {
    // Set before the dialogs are created, since the count and movement lists are checked as soon
    // as they open.
    Parametro(QStringLiteral("permite_emissao_romaneio = 'T'"));
    auto contagem = Abrir<TfrmDlgLanBalanco>();
    EXPECT_EQ(Itens(*contagem->cbxSetor), QStringLiteral("1001,1002"));
    EXPECT_EQ(contagem->cbxSetor->currentData().toInt(), 1001);
    auto movimento = Abrir<TfrmDlgMovEstoq>();
    EXPECT_EQ(Itens(*movimento->cbxSetor), QStringLiteral("1001,1002"));
    EXPECT_EQ(movimento->cbxSetor->currentData().toInt(), 1001);
    auto transferencia = Abrir<TfrmDlgMovEstoqTransf>();
    // The origins depend on the product, so the list is read only after the code has been entered.
    // It holds the sectors where the product has a row, on both sides of 1000; 1002 is absent
    // because it has none.
    transferencia->edtCodTransf->SetText(QStringLiteral("0001"));
    transferencia->edtCodTransfExit();
    EXPECT_EQ(Itens(*transferencia->cbxOrigem), QStringLiteral("1,2,7,1001"));
}

TEST_F(TDlgMovEstoqTest, MovimentoPelaContagemOuPelaDiferenca) {
    // One inventory lies far after the movements and one before them, both with 10 units of the
    // product, so any difference at the end comes from the date alone.
    Executar(QStringLiteral("insert into inventarios (id, acodempresa, data) values (1, '1', '2099-01-01')"));
    Executar(QStringLiteral("insert into inventarios (id, acodempresa, data) values (2, '1', '2026-01-01')"));
    for (int i : {1, 2})
        Executar(QStringLiteral("insert into inventarios_items (inventario_id, acodempresa, acodproduto, quant) "
                                "values (:i, '1', '0001', 10)"),
                 {{QStringLiteral("i"), i}});
    auto f = Abrir<TfrmDlgMovEstoq>();
    EXPECT_EQ(f->cbxSetor->currentData().toInt(), 1);
    EXPECT_FALSE(f->edtDataMov->isEnabled());  // user 7 is no supervisor
    Produto(*f, "0001");
    // This is the balance of the chosen sector, 10 in sector 1, and not the product's 20 over all
    // sectors.
    EXPECT_EQ(f->edtEstoqTotal->Text(), QStringLiteral("10"));
    // isVisibleTo asks whether the label would show inside the form, whatever the state of the
    // window itself.
    EXPECT_FALSE(f->lblNotaSaida->isVisibleTo(f.get()));
    FotografarWidget(*f, QStringLiteral("fmDlgMovEstoq"));

    // Counted 7 of the 10 shown: 3 leave.
    f->edtQuantidade->SetAsFloat(7);
    // Refused for the missing observation. The 7 stays in its field, so the second click posts
    // without typing it again.
    f->btnLancar->click();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Digite a Observação"));
    f->edtObservacao->SetText(QStringLiteral("CONTAGEM JOAO"));
    f->btnLancar->click();
    EXPECT_EQ(Estoque(), QStringLiteral("1:7;2:10;7:0;1001:0"));
    EXPECT_EQ(f->edtEstoqTotal->Text(), QStringLiteral("7"));
    EXPECT_EQ(f->edtObservacao->Text(), QString());

    // By difference: 0 is refused, 2 enters.
    f->rbDiferenca->setChecked(true);
    EXPECT_TRUE(f->lblNotaSaida->isVisibleTo(f.get()));
    // Needed again because posting cleared the field. The balance is now 7, so a difference of 2
    // takes it to 9.
    f->edtObservacao->SetText(QStringLiteral("ACHADO"));
    f->edtQuantidade->SetAsFloat(0);
    f->btnLancar->click();
    EXPECT_EQ(Caixas.Ultima().Texto, QStringLiteral("Quantidade inválida. A quantidade não pode ser 0(Zero)!"));
    f->edtQuantidade->SetAsFloat(2);
    f->btnLancar->click();

    // The type follows the sign: the count of 7 against 10 is stored as -3 with S, the difference
    // of 2 as an entry with E. Applied to the later inventory they give 10 - 3 + 2 = 9.
    EXPECT_EQ(Movimentos(), QStringLiteral("1:-3:S:CONTAGEM JOAO;1:2:E:ACHADO"));
    // The inventory taken after the movements follows them; the earlier one does not.
    EXPECT_EQ(Linhas(QStringLiteral("select inventario_id, quant from inventarios_items order by inventario_id")),
              QStringLiteral("1:9;2:10"));
    EXPECT_EQ(Linhas(QStringLiteral("select tipo, observacoes from log_sys order by id")),
              QStringLiteral("02:Movimentacao de Saida no estoque: Produto: 0001 - PRODUTO 0001    (Estoque no "
                             "Momento): 10 -  (Qtde Lancada): -3 - Obs.:CONTAGEM JOAO;"
                             "02:Movimentacao de Entrada no estoque: Produto: 0001 - PRODUTO 0001    (Estoque no "
                             "Momento): 7 -  (Qtde Lancada): 2 - Obs.:ACHADO"));
}

// Before the last initialisation the date jumps to it; an earlier day asks
// first and No posts nothing.
TEST_F(TDlgMovEstoqTest, DataDoMovimento) {
    auto f = Abrir<TfrmDlgMovEstoq>();
    Produto(*f, "0001");
    f->edtObservacao->SetText(QStringLiteral("AJUSTE"));
    f->rbDiferenca->setChecked(true);
    f->edtQuantidade->SetAsFloat(1);

    // One day before the opening movement of 10/01/2026, the nearest date that must be refused.
    f->SetDataMovimento(EncodeDate(2026, 1, 9));
    EXPECT_EQ(Erro<uAppCore::EValidationError>([&] { f->btnLancarClick(); }),
              QStringLiteral("A data da movimentação não pode ser menor que a data da última inicialização "
                             "(10/01/2026). Verifique e tente novamente."));
    EXPECT_EQ(f->edtDataMov->date(), QDate(2026, 1, 10));

    // Yesterday is past the initialisation, so what remains is the question about a date other
    // than today. This needs a system clock later than 10/01/2026.
    f->SetDataMovimento(Date() - 1);
    Caixas.Responder(IDNO);
    f->btnLancar->click();
    EXPECT_TRUE(Caixas.Ultima().Texto.startsWith(QStringLiteral("Atenção! A data selecionada para o ajuste não é a atual.")));
    EXPECT_EQ(Movimentos(), QString());

    // The refused attempt left the fields as they were, so the same click now posts. The stored
    // date must be yesterday, the chosen day, and not the day of posting.
    Caixas.Responder(IDYES);
    f->btnLancar->click();
    EXPECT_EQ(Linhas(QStringLiteral("select setor_id, nqtdemov, cast(dimplantacao as date) from movestoq where "
                                    "atipomov <> 'I'")),
              QStringLiteral("1:1:") + FormatDateTime(QStringLiteral("dd/mm/yyyy"), Date() - 1));
}

TEST_F(TDlgMovEstoqTest, TransferenciaEntreSetores) {
    auto f = Abrir<TfrmDlgMovEstoqTransf>();
    EXPECT_EQ(f->Caption(), QStringLiteral("Transferência de estoque entre setores"));
    EXPECT_FALSE(f->pgcMovimento->isTabVisible(f->pgcMovimento->indexOf(f->tsMovimentacao)));
    f->edtCodTransf->SetText(QStringLiteral("9999"));
    f->edtCodTransfExit();
    EXPECT_EQ(f->edtDescTransf->Text(), QStringLiteral("Produto não cadastrado"));
    f->edtCodTransf->SetText(QStringLiteral("0001"));
    f->edtCodTransfExit();
    // Without packing slips only the sectors below 1000 where the product has a row.
    EXPECT_EQ(Itens(*f->cbxOrigem), QStringLiteral("1,2,7"));
    EXPECT_EQ(f->edtDispTransf->Text(), QStringLiteral("20"));
    EXPECT_EQ(f->edtDispOrigem->Text(), QStringLiteral("10"));

    const struct {
        int Origem, Destino;
        const char* Obs;
        double Qtde;
        const char* Aviso;
    } recusas[] = {{1, 1, "LEVAR", 2, "O setor de destino não pode ser o mesmo de origem"},
                   {1, 2, "", 2, "Digite a Observação"},
                   {1, 2, "LEVAR", 0, "Quantidade não pode ser 0(Zero)"}};
    // Each case breaks one rule and keeps the rest valid. The texts all differ, so a box left over
    // from the round before cannot satisfy the check.
    for (const auto& r : recusas) {
        SCOPED_TRACE(r.Aviso);
        f->cbxOrigem->setCurrentIndex(f->cbxOrigem->findData(r.Origem));
        f->cbxDestino->setCurrentIndex(f->cbxDestino->findData(r.Destino));
        f->edtObsTransf->SetText(QString::fromLatin1(r.Obs));
        f->edtQtdeTransf->SetAsFloat(r.Qtde);
        f->btnLancarTransf->click();
        EXPECT_EQ(Caixas.Ultima().Texto, QString::fromUtf8(r.Aviso));
        EXPECT_EQ(Caixas.Ultima().Titulo, f->Caption());
    }
    // Sector 7 has a row but no initial stock.
    f->cbxDestino->setCurrentIndex(f->cbxDestino->findData(7));
    f->edtObsTransf->SetText(QStringLiteral("LEVAR"));
    f->edtQtdeTransf->SetAsFloat(4);
    // This refusal comes as an exception, unlike the boxes above, so the handler is called
    // directly. No movement may remain, not even the exit from the origin sector.
    EXPECT_EQ(Erro<Exception>([&] { f->btnLancarClick(); }), QStringLiteral("Estoque 7 não inicializado"));
    EXPECT_EQ(Movimentos(), QString());

    f->cbxDestino->setCurrentIndex(f->cbxDestino->findData(2));
    // Moving 4 from sector 1 to 2 turns 10 and 10 into 6 and 14. It is stored as two movements, -4
    // and 4, with the same observation, so the sum stays 20.
    f->edtQtdeTransf->SetAsFloat(4);
    FotografarWidget(*f, QStringLiteral("fmDlgMovEstoqTransf"));
    f->btnLancarTransf->click();
    EXPECT_EQ(Estoque(), QStringLiteral("1:6;2:14;7:0;1001:0"));
    EXPECT_EQ(Movimentos(), QStringLiteral("1:-4:S:LEVAR;2:4:E:LEVAR"));
    EXPECT_EQ(Valor(QStringLiteral("select observacoes from log_sys")),
              QStringLiteral("Transferência de estoque de setor p/ setor: Produto: 0001-PRODUTO 0001 De: 1 - LOJA / "
                             "Para: 2 - DEPOSITO Qtde: 4 - Obs: LEVAR"));
    // Ready for the next: first rows, observation cleared, quantity 0.
    EXPECT_EQ(f->cbxOrigem->currentData().toInt(), 1);
    EXPECT_EQ(f->edtObsTransf->Text(), QString());
    EXPECT_EQ(f->edtQtdeTransf->AsFloat(), 0);
}

}  // namespace
