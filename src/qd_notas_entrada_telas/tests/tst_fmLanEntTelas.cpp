// The inbound entry screens on the layer: what each one shows and how its
// number boxes are cut, the NFA screens' access key, the other-goods
// screens' sectors and numbering, and the simple entry's stock by customer
// profile.
#include "LancamentoEntTeste.h"

#include <fmLanNF1EntCompra.h>
#include <fmLanNF1EntCompraOutrasMercadorias.h>
#include <fmLanNF1EntOutras.h>
#include <fmLanNF1EntTransf.h>
#include <fmLanNFAEntCompra.h>
#include <fmLanNFAEntOutras.h>
#include <fmLanNFeEntCompra.h>
#include <fmLanNFeEntCompraOutrasMercadorias.h>
#include <fmLanNFeEntDevVenda.h>
#include <fmLanNFeEntOutras.h>
#include <fmLanNFeEntSimplesLancamento.h>
#include <fmLanNFeEntTransf.h>
#include <uNFe_Util.h>
#include <ztDBEdits.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <functional>

namespace tst_fmLanEntTelas_impl {

// Holds at most one open screen. A reference returned by Abrir is good until the next Abrir or
// Fechar, which deletes the screen behind it.
class TTelasEntradaTest : public TLancamentoEntTeste {
public:
    ~TTelasEntradaTest() override { Fechar(); }
    // The screen T, shown on a new note (the one open before is closed).
    template <class T>
    T& Abrir() {
        Fechar();
        auto* tela = TForm::Create<T>();
        tela->Show();
        // Kept as the common base, so that Fechar can delete any of the screens while the test
        // works with the exact type.
        FTela = tela;
        return *tela;
    }
    void Fechar() {
        // Deleting a null pointer does nothing, so Fechar may run before the first screen and
        // again at the end.
        delete FTela;
        FTela = nullptr;
        // Objects marked for later deletion go now, not in the middle of the next screen's life.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    TfrmCustomLanNotaFiscalEnt* FTela = nullptr;
};

// "import|key|number|series|security numbers|order": 1 shown, 0 hidden; a
// number box as its digits ("-" hidden).
QString Aspecto(TfrmCustomLanNotaFiscalEnt& T) {
    // Asks whether the box would show if the screen did, so a hidden parent between the two counts
    // as hidden.
    auto v = [&T](QWidget* W) { return W->isVisibleTo(&T) ? QStringLiteral("1") : QStringLiteral("0"); };
    auto digitos = [&T](QLineEdit* E) { return E->isVisibleTo(&T) ? QString::number(E->maxLength()) : QStringLiteral("-"); };
    // "1|1|9|3|0|1" reads as import button and key shown, a number of 9 digits, a series of 3,
    // security numbers hidden and order shown. A "-" in third place means that the number box is
    // hidden.
    return QStringList{v(T.btnImportarXML), v(T.edtChaveAcesso), digitos(T.edtNumNota), digitos(T.edtSerie),
                       v(T.grpNumerosSeguranca), v(T.edtPedCompra)}
        .join(u'|');
}

TEST_F(TTelasEntradaTest, EachScreenShowsItsBoxes) {
    const struct {
        const char* Tela;
        // The rows open different types, so each lambda names the base reference as its return
        // type; a plain auto would try to copy the form. F is a generic parameter, hence the
        // "template" before Abrir.
        std::function<TfrmCustomLanNotaFiscalEnt&(TTelasEntradaTest&)> Abrir;
        const char* Aspecto;
    } casos[] = {
        {"NFeEntCompra", [](auto& F) -> TfrmCustomLanNotaFiscalEnt& { return F.template Abrir<TfrmLanNFeEntCompra>(); },
         "1|1|9|3|0|1"},
        {"NF1EntCompra", [](auto& F) -> TfrmCustomLanNotaFiscalEnt& { return F.template Abrir<TfrmLanNF1EntCompra>(); },
         "0|0|6|3|1|1"},
        {"NFAEntCompra", [](auto& F) -> TfrmCustomLanNotaFiscalEnt& { return F.template Abrir<TfrmLanNFAEntCompra>(); },
         "0|1|9|3|0|1"},
        {"NFeEntCompraOutrasMercadorias",
         [](auto& F) -> TfrmCustomLanNotaFiscalEnt& { return F.template Abrir<TfrmLanNFeEntCompraOutrasMercadorias>(); },
         "1|1|9|3|0|1"},
        {"NF1EntCompraOutrasMercadorias",
         [](auto& F) -> TfrmCustomLanNotaFiscalEnt& { return F.template Abrir<TfrmLanNF1EntCompraOutrasMercadorias>(); },
         "0|0|-|3|1|1"},
        {"NF1EntOutras", [](auto& F) -> TfrmCustomLanNotaFiscalEnt& { return F.template Abrir<TfrmLanNF1EntOutras>(); },
         "0|0|6|1|1|1"},
        {"NFeEntOutras", [](auto& F) -> TfrmCustomLanNotaFiscalEnt& { return F.template Abrir<TfrmLanNFeEntOutras>(); },
         "1|1|9|3|0|1"},
        {"NFAEntOutras", [](auto& F) -> TfrmCustomLanNotaFiscalEnt& { return F.template Abrir<TfrmLanNFAEntOutras>(); },
         "0|1|9|3|0|1"},
        {"NFeEntTransf", [](auto& F) -> TfrmCustomLanNotaFiscalEnt& { return F.template Abrir<TfrmLanNFeEntTransf>(); },
         "1|1|9|3|0|1"},
        {"NF1EntTransf", [](auto& F) -> TfrmCustomLanNotaFiscalEnt& { return F.template Abrir<TfrmLanNF1EntTransf>(); },
         "1|0|6|1|1|1"},
        {"NFeEntDevVenda",
         [](auto& F) -> TfrmCustomLanNotaFiscalEnt& { return F.template Abrir<TfrmLanNFeEntDevVenda>(); },
         "1|1|9|3|0|0"},
        {"NFeEntSimplesLancamento",
         [](auto& F) -> TfrmCustomLanNotaFiscalEnt& { return F.template Abrir<TfrmLanNFeEntSimplesLancamento>(); },
         "1|1|9|3|0|1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Tela);
        // Each row's Abrir closes the screen of the row before, so the boxes are read on a fresh
        // note.
        EXPECT_EQ(Aspecto(c.Abrir(*this)), QLatin1String(c.Aspecto));
    }
}

// The NFA screens take any access key, or none; the NF-e ones check it.
TEST_F(TTelasEntradaTest, OnlyTheNfaScreensAcceptAnyAccessKey) {
    // ErroDe gives "<nada>" when the action raises nothing; "123" is far short of a full key, so
    // passing means that it was not checked.
    EXPECT_EQ(ErroDe([&] { Abrir<TfrmLanNFAEntCompra>().ValidarChaveAcesso(QStringLiteral("123")); }),
              QStringLiteral("<nada>"));
    TfrmLanNFAEntOutras& outras = Abrir<TfrmLanNFAEntOutras>();
    EXPECT_EQ(ErroDe([&] { outras.ValidarChaveAcesso(QStringLiteral("123")); }), QStringLiteral("<nada>"));
    QString rotulo;
    // The caption is found through the label's buddy, the access key box. With no such label
    // rotulo stays empty and the comparison fails.
    for (QLabel* r : outras.findChildren<QLabel*>())
        if (r->buddy() == outras.edtChaveAcesso) rotulo = r->text();
    EXPECT_EQ(rotulo, QStringLiteral("Chave Acesso NFA-e:"));
    // This closes the screen behind outras, which must not be used from here on.
    EXPECT_EQ(ErroDe([&] { Abrir<TfrmLanNFeEntOutras>().ValidarChaveAcesso(QStringLiteral("123")); }),
              QString::fromUtf8("Chave de acesso inválida"));
}

// The other goods go to the sectors from 1000 up but 1002 and 1003, 1001 by
// default; the model-1 screen numbers its notes from the model-00 sequence.
TEST_F(TTelasEntradaTest, OtherGoodsTakeTheirSectorsAndTheirNumbers) {
    // The ids lie on both sides of the excluded pair, so 1000, 1001 and 1004 are left for the
    // list.
    for (int s : {1000, 1001, 1002, 1003, 1004})
        Executar(QStringLiteral("insert into setores_emp (id, nome, acodempresa) values (:s, 'SETOR', '1')"),
                 {{QStringLiteral("s"), s}});
    TfrmLanNF1EntCompraOutrasMercadorias& tela = Abrir<TfrmLanNF1EntCompraOutrasMercadorias>();
    QStringList setores;
    TDataSet& lista = *tela.dlcbSetores->ListSource()->DataSet();
    // The ids are joined in the order of the list, so the comparison fixes the order as well as
    // the choice.
    for (lista.First(); !lista.Eof(); lista.Next()) setores << lista.FieldByName(QStringLiteral("id")).AsString();
    EXPECT_EQ(setores.join(u','), QStringLiteral("1000,1001,1004"));
    // The default is 1001 although 1000 comes first in the list.
    EXPECT_EQ(tela.Dados().FieldByName(QStringLiteral("setor_id")).AsInteger(), 1001);
    // The starting number is not assumed: the first call gives a base and the second must give one
    // more. As integers "000041" and "000042" would compare as 41 and 42, while the size check
    // keeps the six digits.
    tela.GerarNumeroNota();
    const QString primeiro = tela.edtNumNota->text();
    tela.GerarNumeroNota();
    EXPECT_EQ(primeiro.size(), 6);
    EXPECT_EQ(tela.edtNumNota->text().toInt(), primeiro.toInt() + 1);
}

// The simple entry records the note; its items enter stock only for
// customer profile 6.
TEST_F(TTelasEntradaTest, TheSimpleEntryMovesStockOnlyForProfile6) {
    Executar(QStringLiteral("insert into tipos_nota (id, atipo, adescricao) values (10, '10', 'SIMPLES LANCAMENTO')"));
    Executar(QStringLiteral("insert into tipos_nota_cfops (tipo_id, cfop) values (10, '1949')"));
    const auto estoque = [this] {
        return Valor(QStringLiteral("select coalesce(sum(nestoqatual), 0) from produtos_estoque where acodproduto = "
                                    "'0020'"))
            .replace(u',', u'.')
            .toDouble();
    };
    int numero = 500;
    for (int perfil : {0, 6}) {
        SCOPED_TRACE(perfil);
        // Set before the screen is opened, so the whole pass runs under this profile.
        Parametro(QStringLiteral("cod_cliente = %1").arg(perfil));
        TfrmLanNFeEntSimplesLancamento& tela = Abrir<TfrmLanNFeEntSimplesLancamento>();
        TDataSet& d = tela.Dados();
        d.FieldByName(QStringLiteral("ACODFORNECEDOR")).SetAsInteger(7);
        d.FieldByName(QStringLiteral("TIPO_NOTA_ID")).SetAsInteger(10);
        d.FieldByName(QStringLiteral("CFOP")).SetAsString(QStringLiteral("1949"));
        d.FieldByName(QStringLiteral("DVENDA")).SetAsDateTime(TDateTime(EncodeDate(2026, 12, 10)));
        d.FieldByName(QStringLiteral("DENTSAID")).SetAsDateTime(TDateTime(EncodeDate(2026, 12, 10)));
        // The increment comes first, so the passes use notes 501 and 502 and do not collide; 501
        // is typed as "000000501", the nine digits of the NF-e number box.
        tela.edtNumNota->setText(QString::number(++numero).rightJustified(9, u'0'));
        tela.edtSerie->setText(QStringLiteral("001"));
        // The key is built from the header's own date, series and number, so the two agree.
        d.FieldByName(QStringLiteral("CHAVE_ACESSO"))
            .SetAsString(MontarChaveAcesso(35, QStringLiteral("11222333000181"), 55, TDateTime(EncodeDate(2026, 12, 10)),
                                           1, numero, 1, 13572468));
        TDataSet& i = tela.Itens();
        i.Append();
        auto s = [&i](const char* Campo, const QVariant& V) { i.FieldByName(QLatin1String(Campo)).SetValue(V); };
        s("acodproduto", QStringLiteral("0020"));
        s("aunidade", QStringLiteral("UN"));
        s("cfop", QStringLiteral("1949"));
        s("cst", QStringLiteral("060"));
        s("cst_a_nf", QStringLiteral("0"));
        s("cst_b_nf", QStringLiteral("60"));
        s("cst_pis", QStringLiteral("98"));
        s("cst_cofins", QStringLiteral("98"));
        s("nqtde", 3.0);
        // Wrapped by hand because QVariant has no constructor for Currency; the price thus arrives
        // as Currency and not as a double.
        s("npreco", QVariant::fromValue(Currency(5)));
        i.Post();
        // Read just before the save, so the difference below is what this save alone moved,
        // whatever the earlier pass left.
        const double antes = estoque();
        tela.GravarLancamento();
        // Checked in both passes: the note is stored whether or not its item moves stock.
        EXPECT_EQ(Valor(QStringLiteral("select count(*) from notas where documento = :d"), {{QStringLiteral("d"), numero}}),
                  QStringLiteral("1"));
        // With profile 6 the stock rises by the item's quantity, 3; with profile 0 it stays as it
        // was.
        EXPECT_DOUBLE_EQ(estoque() - antes, perfil == 6 ? 3 : 0);
    }
}

}  // namespace tst_fmLanEntTelas_impl
