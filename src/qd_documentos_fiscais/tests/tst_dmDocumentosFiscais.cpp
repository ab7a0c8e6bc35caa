/*
 * Exercises the document header object and its four children against a database. Rows the tests
 * lay down directly are visible to the objects' session, while what the objects write stays in
 * that session until it commits. So NaSessao reads the objects' own work, and Valor and Linhas
 * show what stands outside it. Most tests lay down notes, drive Notas and compare short texts that
 * sum up rows or children; the last one saves a large note and reads it back in a second session.
 */
#include "BancoDocumentos.h"

#include <dmDocumentosFiscais.h>
#include <uAppCore.h>
#include <uAppCoreValores.h>

#include <DateUtils.h>
#include <Variants.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace tst_dmDocumentosFiscais_impl {

class TDocumentosFiscaisTest : public TBancoDocumentos {
protected:
    // A header written directly (no digest): an issued NF-e of company "1",
    // number Id × 10, series 1, exit, status E, on 2026-12-01 10:30.
    void NovaNota(int Id, const QVariantMap& Outros = {}) {
        // Numbers follow the id, so note 3 is document 30 and two default notes never clash. A
        // test that wants a clash overrides documento through Outros.
        NovaLinha(QStringLiteral("notas"),
                  {{QStringLiteral("id"), Id},
                   {QStringLiteral("acodempresa"), QStringLiteral("1")},
                   {QStringLiteral("documento"), Id * 10},
                   {QStringLiteral("serie"), QStringLiteral("1")},
                   {QStringLiteral("modelo"), QStringLiteral("55")},
                   {QStringLiteral("tipo"), QStringLiteral("S")},
                   {QStringLiteral("astatus"), QStringLiteral("E")},
                   {QStringLiteral("emitida"), QStringLiteral("T")},
                   {QStringLiteral("dvenda"), QStringLiteral("2026-12-01 10:30:00")}},
                  Outros);
    }
    void NovoPgto(int NotaID, const char* Forma) {
        Executar(QStringLiteral("insert into notas_pgtos (nota_id, pgto_id, valor) values (:n, :f, 1)"),
                 {{QStringLiteral("n"), NotaID}, {QStringLiteral("f"), QString::fromLatin1(Forma)}});
    }
    void NovaRef(int NotaID, int RefID) {
        Executar(QStringLiteral("insert into notas_ref (nota_id, ref_id, tipo) values (:n, :r, 'NF')"),
                 {{QStringLiteral("n"), NotaID}, {QStringLiteral("r"), RefID}});
    }
    // What the four children show, as "lines|payments|cheques|references"
    // ("-" for a closed child).
    QString Filhos() {
        // Tells a closed child from an open one without rows: the first gives "-", the second "0".
        // The count is asked only of an active dataset.
        const auto contar = [](TDataSetBizObj& Filho) {
            return Filho.GetDataSet().Active() ? QString::number(Filho.RecordCount()) : QStringLiteral("-");
        };
        return contar(Notas.Items()) + u'|' + contar(Notas.Pgtos()) + u'|' + contar(Notas.Cheques()) + u'|' +
               contar(Notas.Ref());
    }
    // The item numbers of the lines the object shows, in their order.
    QString ItensAbertos() {
        QStringList itens;
        TNotas_Items& i = Notas.Items();
        // Walks the child's own dataset and leaves it at its end, so a caller that needs a current
        // line has to position it again.
        for (i.First(); !i.Eof(); i.Next()) itens << QString::number(i.GetItemID());
        return itens.join(u',');
    }

    // Every column of the header, its lines (in item order), payments and
    // references, as one text.
    static QString Retrato(TDocumentosFiscais& N, int Id) {
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. Lines are ordered by item so that two portraits of one note can be
        // compared as text.
        EXPECT_TRUE(N.FindByIDOrdenandoItens(Id, QStringLiteral("item_id")));
        const auto linhas = [](TDataSet& D) {
            QStringList todas;
            for (D.First(); !D.Eof(); D.Next()) {
                QStringList campos;
                // Takes whatever columns the dataset has, by name, so a column added to a query
                // enters the comparison without a change here.
                for (int i = 0; i < D.FieldCount(); ++i)
                    campos << D.Fields()[i].FieldName() + u'=' + D.Fields()[i].AsString();
                todas << campos.join(u'|');
            }
            return todas;
        };
        // References are sorted as text and may come in any order. The other rows are compared in
        // the order they were read.
        QStringList refs = linhas(N.Ref().GetDataSet());
        refs.sort();
        return (linhas(N.GetDataSet()) + linhas(N.Items().GetDataSet()) + linhas(N.Pgtos().GetDataSet()) + refs)
            .join(u'\n');
    }

    // Built together with the fixture, so Sessao must already exist once the base class is
    // constructed; opening it in SetUp would be too late.
    TDocumentosFiscais Notas{nullptr, Sessao->Contexto()};
};

}  // namespace tst_dmDocumentosFiscais_impl

using tst_dmDocumentosFiscais_impl::TDocumentosFiscaisTest;

// Both classes go through the same checks; they differ in the five values of Esperado and share
// the status, purpose, company and flags tested after them.
TEST_F(TDocumentosFiscaisTest, NewRowsTakeTheDefaultsOfTheirClass) {
    TCuponsFiscais cupons{nullptr, Sessao->Contexto()};
    const struct {
        const char* Classe;
        TDocumentosFiscais* Objeto;
        const char* Esperado;  // especie|modelo|serie|frete|tipo
    } casos[] = {
        {"TDocumentosFiscais", &Notas, "N|01|1|1|E"},
        {"TCuponsFiscais", &cupons, "C|37|F|9|S"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Classe);
        TDocumentosFiscais& n = *c.Objeto;
        // A Null key finds nothing but opens the dataset empty, which gives Append a dataset to
        // work on.
        n.FindByKey(QVariant());
        n.Append();
        EXPECT_EQ(QStringList({n.GetEspecie(), n.GetModelo(), n.GetSerie(), n.GetFrete(), n.GetTipo()}).join(u'|'),
                  QLatin1String(c.Esperado));
        EXPECT_EQ(n.GetStatus(), QStringLiteral("E"));
        EXPECT_EQ(n.GetFinNFe(), QStringLiteral("1"));
        EXPECT_EQ(n.FieldByName(QStringLiteral("acodempresa")).AsString(), QStringLiteral("1"));
        EXPECT_EQ(n.FieldByName(QStringLiteral("can_cancel")).AsString(), QStringLiteral("T"));
        EXPECT_EQ(n.FieldByName(QStringLiteral("emitida")).AsString(), QStringLiteral("F"));
        for (const char* zerado : {"ntotal", "valor_contabil", "base_iss", "vr_tot_imp", "npercicmsfrete"}) {
            // Null is tested apart from the value: the default must be a real zero, and reading a
            // Null as a number could hide the difference.
            EXPECT_FALSE(n.FieldByName(QLatin1String(zerado)).IsNull()) << zerado;
            EXPECT_EQ(n.FieldByName(QLatin1String(zerado)).AsFloat(), 0) << zerado;
        }
        // The counterpart of the zeroed columns: this one has to stay Null on a new row.
        EXPECT_TRUE(n.FieldByName(QStringLiteral("vr_servicos")).IsNull());
        n.Cancel();
    }
}

// The total and the freight end with two decimals, the gross weight with three, and the PIS base
// keeps four. For 10.23949, PeloDinheiro first cuts the value to 10.2394; that is 0.94 of a cent
// over 10.23, so 10.23 is stored. The weight goes to its setter as a plain double.
TEST_F(TDocumentosFiscaisTest, AmountSettersCutAndPlainOnesKeepTheValue) {
    const struct {
        const char* Coluna;
        std::function<void(TDocumentosFiscais&, double)> Definir;
        double Valor;
        double Gravado;
    } casos[] = {
        {"ntotal", PeloDinheiro(&TDocumentosFiscais::SetTotal), 10.2395, 10.24},        // 0.95 of a cent goes up
        {"ntotal", PeloDinheiro(&TDocumentosFiscais::SetTotal), 10.2394, 10.23},        // less stays down
        {"ntotal", PeloDinheiro(&TDocumentosFiscais::SetTotal), 10.23949, 10.23},
        {"valor_frete", PeloDinheiro(&TDocumentosFiscais::SetValorFrete), -2.3494, -2.34},  // negative amounts mirror
        {"npeso_bruto", std::mem_fn(&TDocumentosFiscais::SetPesoBruto), 1.23456, 1.234},
        {"vr_base_pis", PeloDinheiro(&TDocumentosFiscais::SetVrBasePIS), 1.2345, 1.2345},  // an amount has four decimals
    };
    Notas.FindByKey(QVariant());
    Notas.Append();
    // The cases share one appended row and overwrite each other's columns; it is cancelled at the
    // end, so nothing is written.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Valor);
        c.Definir(Notas, c.Valor);
        EXPECT_DOUBLE_EQ(Notas.FieldByName(QLatin1String(c.Coluna)).AsFloat(), c.Gravado);
    }
    Notas.Cancel();
}

TEST_F(TDocumentosFiscaisTest, WritingANewRowTakesTheGeneratorIdAndStampsTheDigest) {
    // Fixes the starting point: the first id taken from the generator is 42, whatever ran before.
    Executar(QStringLiteral("set generator NOTAS_IDGEN to 41"));
    Notas.FindByKey(QVariant());
    Notas.Append();
    Notas.SetDocumento(QStringLiteral("123"));
    Notas.SetModelo(QStringLiteral("55"));
    Notas.SetDataVendaAsDateTime(EncodeDateTime(2026, 12, 1, 10, 30, 0, 0));
    Notas.SetCodCliente(42);
    Notas.SetNomeCliente(QStringLiteral("JOSE DA SILVA"));
    Notas.SetValorContabil(Currency(150.5));
    Notas.Post();
    // The generated id is already in the object after Post, without opening the note again.
    EXPECT_EQ(Notas.GetID(), 42);
    // documento, serie, modelo, numero_serie_ecf, num_ecf (Null: 0), dvenda, astatus, acodcliente,
    // anomecliente, aendereco, abairro, acidade, acep, acgc, acgf (all Null: empty), valor_contabil × 10 000
    const QString esperado = Md5(
        "QdSg5"
        "000000000000000123"
        "1"
        "55"
        ""
        "000000000000000000"
        "20261201103000"
        "E"
        "000000000000000042"
        "JOSE DA SILVA"
        "000000000001505000");
    // Numbers enter the digest as 18 digits: document 123 is padded with zeros, and 150.5 becomes
    // 1505000, its four decimals without a point. Texts enter at their own length, so a Null one
    // adds nothing, and the issue date is written as year to second without separators.
    EXPECT_EQ(NaSessao(QStringLiteral("select md5 from notas where id = 42")), esperado);

    Notas.Append();  // an id given by the caller stays
    Notas.SetID(7);
    Notas.Post();
    EXPECT_EQ(NaSessao(QStringLiteral("select count(*) from notas where id = 7")), QStringLiteral("1"));
    // An increment of 0 reads the generator without advancing it. It still stands at 42, so the
    // row with the given id 7 took no number.
    EXPECT_EQ(NaSessao(QStringLiteral("select gen_id(NOTAS_IDGEN, 0) from rdb$database")), QStringLiteral("42"));

    ASSERT_TRUE(Notas.FindByKey(42));  // an update stamps the new digest
    Notas.Edit();
    Notas.SetStatus(QStringLiteral("C"));
    Notas.Post();
    // The status is one of the digest's columns, so going from E to C must change the stored
    // value.
    EXPECT_NE(NaSessao(QStringLiteral("select md5 from notas where id = 42")), esperado);
    // Also ties the stored digest to the one the object computes from its current row.
    EXPECT_EQ(NaSessao(QStringLiteral("select md5 from notas where id = 42")), Notas.GerarHash());
}

TEST_F(TDocumentosFiscaisTest, ChildrenFollowTheHeaderRow) {
    NovaNota(1);
    NovaNota(2);
    NovaLinhaNota(11, 1, 1, QStringLiteral("0001"));
    NovaLinhaNota(12, 1, 2, QStringLiteral("0001"));
    NovaLinhaNota(21, 2, 1, QStringLiteral("0001"));
    NovoPgto(1, "01");
    NovoPgto(1, "80");  // the change row is left out
    NovaRef(2, 1);

    // A Null key returns false, yet the children are open and empty, not closed.
    EXPECT_FALSE(Notas.FindByKey(QVariant()));
    EXPECT_EQ(Filhos(), QStringLiteral("0|0|0|0"));
    ASSERT_TRUE(Notas.FindByKey(1));
    EXPECT_EQ(Filhos(), QStringLiteral("2|1|0|0"));
    // A key that does not exist empties the children too, so no line of note 1 remains in view.
    EXPECT_FALSE(Notas.FindByKey(3));
    EXPECT_EQ(Filhos(), QStringLiteral("0|0|0|0"));

    ASSERT_TRUE(Notas.FindAll(QStringLiteral("ignored"), 99));
    QStringList vistos;
    // Each step to another header row must bring that note's children along, so they are counted
    // inside the loop. Note 1 shows two lines and one payment, note 2 one line and one reference.
    for (Notas.First(); !Notas.Eof(); Notas.Next()) vistos << QString::number(Notas.GetID()) + u':' + Filhos();
    // No order is assumed for FindAll, so the entries are sorted before they are compared.
    vistos.sort();
    EXPECT_EQ(vistos.join(u' '), QStringLiteral("1:2|1|0|0 2:1|0|0|1"));
    // Closing the header closes the four children with it.
    Notas.Close();
    EXPECT_EQ(Filhos(), QStringLiteral("-|-|-|-"));
}

TEST_F(TDocumentosFiscaisTest, LookUpsFindTheirDocumentAndOrderTheLines) {
    // Note 1 is document 10 of series 2. Its only payment is the change row, so the payment count
    // in Filhos shows whether a look-up included it.
    NovaNota(1, {{QStringLiteral("serie"), QStringLiteral("2")}});
    NovaNota(2, {{QStringLiteral("acodempresa"), QStringLiteral("2")}});
    NovaLinhaNota(11, 1, 1, QStringLiteral("0002"));
    NovaLinhaNota(12, 1, 2, QStringLiteral("0001"));
    NovoPgto(1, "80");

    // The product order reverses the item order: item 2 holds product 0001 and item 1 holds 0002.
    ASSERT_TRUE(Notas.FindByIDOrdenandoItens(1, QStringLiteral("acodproduto")));
    EXPECT_EQ(ItensAbertos(), QStringLiteral("2,1"));

    ASSERT_TRUE(Notas.FindAll(QString(), -1));  // the current company only
    EXPECT_EQ(Notas.RecordCount(), 1);
    // Note 2 belongs to company 2: the existence check finds it although FindAll, just above,
    // leaves it out.
    EXPECT_TRUE(Notas.CheckExist(2));
    EXPECT_FALSE(Notas.CheckExist(3));

    // The whole day of the issue date, with the change row when asked.
    const auto achar = [this](const char* Documento, TDateTime Data) {
        // The last argument asks for the change row; the look-up by number further down passes
        // false.
        return Notas.FindBySerieModeloDocumento(QStringLiteral("2"), QStringLiteral("55"),
                                                QString::fromLatin1(Documento), Data, true);
    };
    // The note was issued at 10:30 and is found with 23:59:59, so only the day of the given date
    // counts.
    EXPECT_TRUE(achar("10", EncodeDateTime(2026, 12, 1, 23, 59, 59, 0)));
    EXPECT_EQ(Filhos(), QStringLiteral("2|1|0|0"));
    // Not found: the children stay on the previous document.
    EXPECT_FALSE(achar("10", EncodeDate(2026, 12, 2)));
    EXPECT_EQ(Filhos(), QStringLiteral("2|1|0|0"));
    // Here the day is right and the number wrong, and the children still stay where they were.
    // FindByKey behaves differently: a miss there empties them.
    EXPECT_FALSE(achar("11", EncodeDate(2026, 12, 1)));
    EXPECT_EQ(Filhos(), QStringLiteral("2|1|0|0"));

    // The same note without its change row: the payment count falls from 1 to 0.
    EXPECT_TRUE(Notas.FindBySerieModeloNumero(QStringLiteral("2"), QStringLiteral("55"), QStringLiteral("10"), false));
    EXPECT_EQ(Filhos(), QStringLiteral("2|0|0|0"));
    // Series 1 exists only on note 2, whose number is 20, so this combination matches no document.
    EXPECT_FALSE(Notas.FindBySerieModeloNumero(QStringLiteral("1"), QStringLiteral("55"), QStringLiteral("10"), false));
}

TEST_F(TDocumentosFiscaisTest, FindEmitidasPorPeriodoCountsTheCompanysIssuedNFeOfThePeriod) {
    // Changes at most one column of the default note, so each row tests one condition of the
    // search by itself. A null Coluna gives the note unchanged.
    const auto nota = [this](int Id, const char* Coluna, const QVariant& Valor) {
        NovaNota(Id, Coluna ? QVariantMap{{QLatin1String(Coluna), Valor}} : QVariantMap());
    };
    nota(1, nullptr, {});
    nota(2, "astatus", QStringLiteral("T"));
    nota(3, "astatus", QStringLiteral("C"));
    nota(4, "astatus", QStringLiteral("M"));
    nota(5, "dvenda", QStringLiteral("2026-12-31 23:59:59"));  // the end day counts whole
    nota(6, "cfop", QStringLiteral("5102"));
    // Left out:
    nota(7, "astatus", QStringLiteral("X"));
    nota(8, "modelo", QStringLiteral("65"));
    nota(9, "emitida", QStringLiteral("F"));
    nota(10, "dvenda", QStringLiteral("2027-01-01 00:00:00"));
    nota(11, "dvenda", QStringLiteral("2026-11-30 23:59:59"));
    nota(12, "acodempresa", QStringLiteral("2"));  // another company's note
    // Gives the other company's note the CFOP that is searched for. Without the company condition
    // the 5102 case would count 2 and not 1.
    Executar(QStringLiteral("update notas set cfop = '5102' where id = 12"));

    TPeriodo periodo(QVariant::fromValue(EncodeDate(2026, 12, 1)), QVariant::fromValue(EncodeDate(2026, 12, 31)));
    const struct {
        const char* CFOP;
        int Quantidade;
        const char* Ids;
    } casos[] = {
        {"", 6, "1,2,3,4,6|5"},
        {"  ", 6, "1,2,3,4,6|5"},
        {"5102", 1, "6"},
        {"6102", 0, ""},
    };
    // A blank CFOP, empty or spaces, means no filter. Notes 1, 2, 3, 4 and 6 share one moment and
    // form the first group; note 5, on the last day, forms the second.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.CFOP);
        // Starts at a value no count can have, so a search that finds nothing must still write its
        // 0.
        int quantidade = -1;
        EXPECT_EQ(Notas.FindEmitidasPorPeriodo(periodo, quantidade, QLatin1String(c.CFOP)), c.Quantidade > 0);
        EXPECT_EQ(quantidade, c.Quantidade);
        // Ordered by issue date; the notes of one moment in any order.
        QStringList grupos, mesmoMomento;
        TDateTime momento;
        for (Notas.First(); !Notas.Eof(); Notas.Next()) {
            // A change of moment closes the group collected so far. The emptiness test comes first
            // because momento holds no row's date before the first pass.
            if (!mesmoMomento.isEmpty() && Notas.GetDataVendaAsDateTime() != momento) {
                mesmoMomento.sort();
                grupos << mesmoMomento.join(u',');
                mesmoMomento.clear();
            }
            momento = Notas.GetDataVendaAsDateTime();
            mesmoMomento << QString::number(Notas.GetID());
        }
        mesmoMomento.sort();
        // The last group has no later row to close it. With no rows at all the list stays empty
        // and matches the empty text of the 6102 case.
        if (!mesmoMomento.isEmpty()) grupos << mesmoMomento.join(u',');
        EXPECT_EQ(grupos.join(u'|'), QLatin1String(c.Ids));
    }
}

TEST_F(TDocumentosFiscaisTest, EstaCanceladaOnlyForCOrM) {
    const struct {
        const char* Status;
        bool Cancelada;
    } casos[] = {{"", false}, {"E", false}, {"X", false}, {"C", true}, {"M", true}};
    // One unposted row is enough, since the answer is taken from the status just set on the
    // current row.
    Notas.FindByKey(QVariant());
    Notas.Append();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Status);
        Notas.SetStatus(QLatin1String(c.Status));
        EXPECT_EQ(Notas.EstaCancelada(), c.Cancelada);
    }
    Notas.Cancel();
}

TEST_F(TDocumentosFiscaisTest, RegistrarHistoricoRecordsTheStatusAndUserItIsGiven) {
    NovoUsuario(5, QStringLiteral("OPERADOR"));
    Logar(5);
    // Status T differs from the fixture's default E, so the first case shows that the status was
    // read from this note.
    NovaNota(1, {{QStringLiteral("astatus"), QStringLiteral("T")}});
    const struct {
        const char* Status;
        int UsuarioID;
        const char* Gravado;  // status:usuario_id
    } casos[] = {
        {"", -1, "T:5"},   // the document's status and the logged-on user
        {"C", 9, "C:9"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Gravado);
        // Linhas returns the whole table, so each case needs it empty to see only its own row.
        Executar(QStringLiteral("delete from notas_hist"));
        TDocumentosFiscais::RegistrarHistorico(QStringLiteral("S"), QStringLiteral("10"), QStringLiteral("1"),
                                               QStringLiteral("55"), QStringLiteral(" Enviada por e-mail "),
                                               QLatin1String(c.Status), c.UsuarioID);
        // Read outside the objects' session: without a transaction argument the entry is already
        // visible here.
        EXPECT_EQ(Linhas(QStringLiteral("select nota_id, status, usuario_id from notas_hist")),
                  QStringLiteral("1:") + QLatin1String(c.Gravado));
    }
    // The remark goes untrimmed, and in the caller's transaction when given.
    TDocumentosFiscais::RegistrarHistorico(QStringLiteral("S"), QStringLiteral("10"), QStringLiteral("1"),
                                           QStringLiteral("55"), QStringLiteral(" Na sessão"), QString(), 5,
                                           &Sessao->GetTransaction());
    // The only entry visible outside is the "C" row left by the last case; the one just recorded
    // waits in the session's transaction.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from notas_hist")), QStringLiteral("1"));
    // Picks the new entry by its status T, taken from the note. The brackets keep the leading
    // space visible, because NaSessao trims what it returns.
    EXPECT_EQ(NaSessao(QStringLiteral("select '[' || observacoes || ']' from notas_hist where status = 'T'")),
              QString::fromUtf8("[ Na sessão]"));
}

// Each case breaks one condition only: document 10 exists but its remark is blank, and document 99
// has a remark but no row.
TEST_F(TDocumentosFiscaisTest, RegistrarHistoricoRefusesABlankRemarkOrAMissingDocument) {
    NovaNota(1);
    const struct {
        const char* Documento;
        const char* Observacoes;
        const char* Mensagem;
    } casos[] = {
        {"10", "   ", "O histórico não foi informado ou é inválido."},
        {"99", "Cancelada",
         "Documento 99 série 1 modelo 55 não encontrado. O histórico não foi registrado; confira o número, a série "
         "e o modelo do documento."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Documento);
        // Erro runs the call and hands back the message of the expected exception, so the exact
        // text shown to the user is compared.
        const QString erro = Erro<uAppCore::EValidationError>([&c] {
            TDocumentosFiscais::RegistrarHistorico(QStringLiteral("S"), QLatin1String(c.Documento),
                                                   QStringLiteral("1"), QStringLiteral("55"),
                                                   QLatin1String(c.Observacoes), QString(), 1);
        });
        EXPECT_EQ(erro, QString::fromUtf8(c.Mensagem));
    }
    // Neither refusal may leave an entry behind.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from notas_hist")), QStringLiteral("0"));
}

// Both companies hold a note 10 of series 1, model 55 (company 2's written
// first): the history by number goes to the current company's note, the
// history by id to the note named.
TEST_F(TDocumentosFiscaisTest, TheHistoryGoesToTheCompanysOwnNote) {
    NovaNota(2, {{QStringLiteral("acodempresa"), QStringLiteral("2")}, {QStringLiteral("documento"), 10}});
    NovaNota(1);
    const struct {
        const char* Empresa;
        int Nota;
    } casos[] = {{"1", 1}, {"2", 2}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Empresa);
        // The look-up by number depends on the current company, so the same series, model and
        // number must lead to note 1 and then to note 2.
        DefinirEmpresa(c.Empresa, QStringLiteral("SP"));
        Executar(QStringLiteral("delete from notas_hist"));
        TDocumentosFiscais::RegistrarHistorico(QStringLiteral("S"), QStringLiteral("10"), QStringLiteral("1"),
                                               QStringLiteral("55"), QStringLiteral("POR NUMERO"), QString(), 5);
        // The explicit T sets this entry apart from the one by number, which takes the note's own
        // E. Ordering by status therefore lists the entry by number first.
        TDocumentosFiscais::RegistrarHistorico(c.Nota, QStringLiteral("POR ID"), QStringLiteral("T"), 5);
        EXPECT_EQ(Linhas(QStringLiteral("select nota_id, observacoes, status from notas_hist order by status")),
                  QStringLiteral("%1:POR NUMERO:E;%1:POR ID:T").arg(c.Nota));
    }
    // Returns to the fixture's company before the last check, in which an id that no note has is
    // refused.
    DefinirEmpresa("1", QStringLiteral("SP"));
    EXPECT_EQ(Erro<uAppCore::EValidationError>(
                  [] { TDocumentosFiscais::RegistrarHistorico(99, QStringLiteral("POR ID"), QString(), 5); }),
              QStringLiteral("Nota 99 não encontrada. O histórico não foi registrado."));
}

TEST_F(TDocumentosFiscaisTest, ANewPaymentBelongsToTheHeaderAfterOnNovoPgto) {
    NovaNota(3);
    ASSERT_TRUE(Notas.FindByKey(3));
    QString visto;
    // The handler records what it finds when it is called: nota_id must still be empty then and be
    // filled by the time Append returns. It holds visto by reference, so visto has to outlive the
    // Append.
    Notas.SetOnNovoPgto([&visto](TDataSet& Pgtos) {
        visto = QStringLiteral("nota_id ") + (Pgtos.FieldByName(QStringLiteral("nota_id")).IsNull()
                                                  ? QStringLiteral("vazio")
                                                  : QStringLiteral("preenchido"));
    });
    Notas.Pgtos().Append();
    EXPECT_EQ(visto, QStringLiteral("nota_id vazio"));
    EXPECT_EQ(Notas.Pgtos().FieldByName(QStringLiteral("nota_id")).AsInteger(), 3);
    Notas.Pgtos().Cancel();
}

// The road of a note's save: header, lines, payments and references written
// by their objects in the caller's one transaction, then read back whole.
TEST_F(TDocumentosFiscaisTest, ANoteOf300LinesSavesInOneTransactionAndReloadsIdentical) {
    Notas.FindByKey(QVariant());
    Notas.Append();
    Notas.SetDocumento(QStringLiteral("4321"));
    Notas.SetModelo(QStringLiteral("55"));
    Notas.SetTipo(QStringLiteral("S"));
    Notas.SetDataVendaAsDateTime(EncodeDateTime(2026, 12, 14, 9, 15, 0, 0));
    Notas.SetNomeCliente(QString::fromUtf8("JOÃO DA SILVA"));
    Notas.SetObservacao(QString::fromUtf8("Entrega às 8h"));
    Notas.SetValorDesc(30);
    // The header is posted first because its id is needed by the lines and references that follow.
    Notas.Post();
    const int id = Notas.GetID();

    TNotas_Items& itens = Notas.Items();
    for (int i = 1; i <= 300; ++i) {
        itens.Append();
        itens.SetNotaID(id);
        itens.SetItemID(i);
        itens.SetCodProduto(QStringLiteral("0001"));
        itens.SetTributacao(QStringLiteral("T"));
        itens.SetQtde(1 + i % 7);
        itens.SetPreco(Currency(1.99 * i));
        itens.SetSubtotal(Currency(itens.GetQtde() * itens.GetPreco().ToDouble()));
        itens.SetValorLiquido(itens.GetSubtotal());
        itens.SetPercICMS(18);
        itens.Post();
    }
    for (const char* forma : {"01", "03", "04"}) {
        // Payments are not given a note id here, because a new one takes it from the current
        // header row. Lines and references have theirs set by the caller.
        Notas.Pgtos().Append();
        Notas.Pgtos().SetPgtoID(QLatin1String(forma));
        Notas.Pgtos().SetValor(100);
        Notas.Pgtos().Post();
    }
    for (int r = 1; r <= 2; ++r) {
        Notas.Ref().Append();
        Notas.Ref().SetNotaID(id);
        Notas.Ref().SetRefID(r);
        Notas.Ref().SetTipo(QStringLiteral("NF"));
        // Pads the number to 44 digits with threes, so the two keys differ only in their last
        // digit.
        Notas.Ref().SetChaveAcesso(QStringLiteral("%1").arg(r, 44, 10, QLatin1Char('3')));
        Notas.Ref().Post();
    }
    // Lines written without an id get theirs from the table: read them back
    // before they are edited again.
    ASSERT_TRUE(Notas.FindByKey(id));
    for (itens.First(); !itens.Eof(); itens.Next()) {
        itens.Edit();
        itens.SetVrRateioDesc(Currency(0.1));  // the note's 30,00 of discount, a tenth each
        itens.Post();
    }
    // Runs before the portrait is taken, so the text compared later already includes its effect on
    // the note.
    Notas.SumarizarDocumento();

    // Opens the note again in the writing session, so the portrait shows stored rows, not values
    // left in the edit buffers.
    const QString escrito = Retrato(Notas, id);
    // The counts guard the comparison below: two portraits that both lacked rows would be equal as
    // well.
    ASSERT_EQ(Notas.Items().RecordCount(), 300);
    ASSERT_EQ(Notas.Pgtos().RecordCount(), 3);
    ASSERT_EQ(Notas.Ref().RecordCount(), 2);
    // Nothing is visible outside the transaction until the caller commits.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from notas_items where nota_id = :n"), {{QStringLiteral("n"), id}}),
              QStringLiteral("0"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from notas where id = :n"), {{QStringLiteral("n"), id}}),
              QStringLiteral("0"));
    Sessao->Commit();

    // Started after the commit, on its own transaction, so that it reads only what was really
    // committed.
    IConnectionSessionPtr outra = NovaSessaoIniciada();
    TDocumentosFiscais relida{nullptr, outra->Contexto()};
    EXPECT_EQ(Retrato(relida, id), escrito);
    // 300 lines at 0.1 each give back the header's discount of 30, with no rounding remainder in
    // the stored amounts.
    EXPECT_EQ(Valor(QStringLiteral("select sum(vr_rateio_desc) from notas_items where nota_id = :n"),
                    {{QStringLiteral("n"), id}}),
              QStringLiteral("30"));
}
