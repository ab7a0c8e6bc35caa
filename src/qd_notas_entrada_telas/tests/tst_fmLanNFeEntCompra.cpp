// The purchase screens on the layer: a purchase without items is refused
// before any other header check, an NF-e item without NCM is refused, the
// screen's captions and note types; and a number confirmed for a supplier
// warns of a stored note with the same model, series and number.
#include "LancamentoEntTeste.h"

#include <fmLanNFeEntCompra.h>
#include <ztDBEdits.h>

#include <QLineEdit>

class LanNFeEntCompraTeste : public TLancamentoEntTeste {
protected:
    ~LanNFeEntCompraTeste() override {
        delete FTela;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    TfrmCustomLanNotaFiscal& Nota() override { return Tela(); }
    TfrmLanNFeEntCompra& Tela() {
        if (!FTela) {
            FTela = TForm::Create<TfrmLanNFeEntCompra>();
            FTela->Show();
        }
        return *FTela;
    }
    TfrmLanNFeEntCompra* FTela = nullptr;
};

TEST_F(LanNFeEntCompraTeste, TelaDeCompraPorNFe) {
    EXPECT_EQ(Tela().Caption(), QString::fromUtf8("Lançamento de NF-e de Entrada  - COMPRA"));
    EXPECT_EQ(Tela().GetTextoHistorico(), QString::fromUtf8("NOTA FISCAL LANÇADA VIA LANÇAMENTO DE NFe DE ENTRADA - COMPRA"));
    TDataSet& d = Tela().Dados();
    EXPECT_EQ(d.FieldByName(QStringLiteral("MODELO")).AsString() + u'|' + d.FieldByName(QStringLiteral("ESPECIE")).AsString() +
                  u'|' + d.FieldByName(QStringLiteral("ASTATUS")).AsString(),
              QStringLiteral("55|N|E"));
    QStringList tipos;
    TDataSet& lista = *Tela().dlcbTipo->ListSource()->DataSet();
    for (lista.First(); !lista.Eof(); lista.Next()) tipos << lista.FieldByName(QStringLiteral("atipo")).AsString();
    EXPECT_EQ(tipos.join(u','), QStringLiteral("02"));
}

// Nothing typed at all: the missing items are what the user hears first.
TEST_F(LanNFeEntCompraTeste, CompraSemItensRecusadaPrimeiro) {
    EXPECT_EQ(ErroDe([&] { Tela().ValidarNota(); }),
              QString::fromUtf8("Não foi informado nenhum item, informe o(s) item(s) e tente novamente."));
    Cabecalho();
    EXPECT_EQ(ErroDe([&] { Tela().ValidarCabecalho(); }),
              QString::fromUtf8("Não foi informado nenhum item, informe o(s) item(s) e tente novamente."));
}

TEST_F(LanNFeEntCompraTeste, ItemSemNCMRecusado) {
    Cabecalho();
    ItemEnt(QStringLiteral("0010"), 1, Currency(5), QStringLiteral("1102"));
    ItemEnt(QStringLiteral("0020"), 1, Currency(5), QStringLiteral("1102"));
    EXPECT_EQ(ErroDe([&] { Tela().ValidarItens(); }), QStringLiteral("<nada>"));
    TDataSet& i = Tela().Itens();
    i.Edit();
    i.FieldByName(QStringLiteral("cod_ncm")).Clear();
    i.Post();
    // The item check of every entry screen answers before the screen's own.
    EXPECT_EQ(ErroDe([&] { Tela().ValidarItens(); }),
              QString::fromUtf8("O código NCM não foi informado corretamente ou não está cadastrado."));
}

// A new note typed with the number of a stored one of the same supplier,
// model and series: one warning when the number is confirmed, and the note
// stays on the screen.
TEST_F(LanNFeEntCompraTeste, NumeroRepetidoAvisa) {
    Executar(QStringLiteral("insert into notas (id, acodempresa, tipo, especie, modelo, serie, documento, "
                            "acodfornecedor, astatus) values (900, '1', 'E', 'N', '55', '001', 4567, 7, 'E')"));
    Tela().Dados().FieldByName(QStringLiteral("ACODFORNECEDOR")).SetAsInteger(7);
    Tela().edtSerie->setText(QStringLiteral("001"));
    Mensagens.clear();
    for (const char* numero : {"000004566", "000004567"}) {
        Tela().edtNumNota->setText(QLatin1String(numero));
        emit Tela().edtNumNota->editingFinished();
    }
    EXPECT_EQ(Mensagens, QStringList{QString::fromUtf8("Aviso|Já existe uma nota deste remetente/destinatário c/ mesmo "
                                                       "modelo/serie/numero. Confirma?")});
    EXPECT_EQ(Tela().Dados().FieldByName(QStringLiteral("ACODFORNECEDOR")).AsInteger(), 7);
    EXPECT_TRUE(Tela().Dados().FieldByName(QStringLiteral("NOTA_ID")).IsNull());
}
