// The fiscal-document console on the screens' fixture database: GERENTE (8)
// logged on with the console's rights, customer 7, supplier 42, and a few
// notes of 13/12/2026 (the tests' today) in both directions, models and
// statuses; note 1 belongs to two invoices, note 4 to order 555, note 6 to
// another company.
#pragma once

#include "../../qd_cadastros_telas/tests/BancoCadastros.h"

#include <QdTelas.h>
#include <QdTesting.h>
#include <fmConNotasFiscais.h>
#include <uCriteriaImpl.h>
#include <uFerramentasConNotas.h>

#include <QDir>

// Builds one small, known set of notes and opens the console over it, so a test can state its
// expected result as a string of ids. The constructor moves the process into a temporary folder,
// grants the rights, logs on and only then inserts the parties, the order, the notes and the
// invoices. A test calls Abrir first, because Ids and IrPara work on the dataset of the screen it
// stores in FTela. The destructor undoes what outlives the object: the screen, the current folder
// and the static hooks of TFerramentasConNotas.
class TBancoConNotas : public TBancoCadastros {
protected:
    TBancoConNotas() {
        // Read before setCurrent, since the destructor needs the earlier folder; from here on,
        // relative paths resolve inside FPasta.
        FPastaAnterior = QDir::currentPath();
        QDir::setCurrent(FPasta.Caminho());
        RegistrarClassesCriteria();
        for (const char* p : {"CONNOTAS", "CNF_TODOS_CLI", "EXPNOTAS", "CANC_NF", "CARTA_CORRECAO", "EXP_XML_NFE",
                              "CON_STAT_NFE", "LAN_HIST_NOTA", "FORNECEDORES"})
            Direito(p);
        Logar(8);
        Executar(QStringLiteral("insert into cliente (acodcliente, anome, acodempresa, tipo_cadastro) "
                                "values (7, 'MARIA APARECIDA DOS SANTOS', '1', 'N')"));
        Executar(QStringLiteral("insert into fornecedor (acodfornecedor, arazaosocial, afantasia, atipo, "
                                "atipocadastro, acodempresa, cod_pais, linativo, nnumero) values (42, "
                                "'METALURGICA SOUZA LTDA', 'SOUZA', 'J', 'F', '1', '1058', 'F', 0)"));
        Executar(QStringLiteral("insert into pedidos (id, numero, tipo) values (1, 555, 'V')"));
        Nota(1, "S", "55", "E", 101, "2026-12-13 09:00:00", 100,
             {{QStringLiteral("acodcliente"), 7}, {QStringLiteral("cfop"), QStringLiteral("5102")}});
        // The text holds a literal %, which is also the wildcard of LIKE.
        Executar(QStringLiteral("update notas set aobservacao = 'ENTREGA 50% PAGO' where id = 1"));
        Nota(2, "S", "55", "C", 102, "2026-12-13 09:10:00", 200, {{QStringLiteral("acodcliente"), 7}});
        Nota(3, "E", "55", "E", 103, "2026-12-13 09:20:00", 300, {{QStringLiteral("acodfornecedor"), 42}});
        // pedido_id takes the order's id, 1, not its number, 555.
        Nota(4, "S", "65", "E", 104, "2026-12-13 09:30:00", 400,
             {{QStringLiteral("pedido_id"), 1}, {QStringLiteral("cfop"), QStringLiteral("5405")}});
        // Dated three days before the others and with neither customer nor supplier.
        Nota(5, "S", "55", "E", 105, "2026-12-10 15:00:00", 500, {});
        Nota(6, "S", "55", "E", 106, "2026-12-13 09:40:00", 600, {{QStringLiteral("acodempresa"), QStringLiteral("2")}});
        Nota(7, "S", "55", "X", 107, "2026-12-13 09:50:00", 700, {});
        // The old program let a note sit in two invoices; such rows are still found in the field.
        Executar(QStringLiteral("alter table faturas_items drop constraint UNQ_FATURAS_ITEMS_NOTA"));
        // Both invoices take note 1, which the constraint dropped above would refuse; joined to
        // its invoices, the note comes out twice, as in "1,1,4".
        for (int f : {1, 2}) {
            Executar(QStringLiteral("insert into faturas (id, status, tipofatura, acodempresa) values (:f, 'A', 'R', '1')"),
                     {{QStringLiteral("f"), f}});
            Executar(QStringLiteral("insert into faturas_items (fatura_id, nota_id, tipo) values (:f, 1, 'N')"),
                     {{QStringLiteral("f"), f}});
        }
    }
    ~TBancoConNotas() override {
        // The screen goes first, and the deferred deletions are run at once, so that its objects
        // are gone before the base's destructor runs. If the screen has already been destroyed,
        // the QPointer is null and the delete does nothing.
        delete FTela.data();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Must precede the destruction of FPasta, which follows this body: some systems refuse to
        // remove a current folder.
        QDir::setCurrent(FPastaAnterior);
        // The hooks are static, so a function set by one test would still be there for the next in
        // the same process.
        TFerramentasConNotas::ConsultarStatus = nullptr;
        TFerramentasConNotas::CancelarNFe = nullptr;
        TFerramentasConNotas::CartaCorrecao = nullptr;
        TFerramentasConNotas::EscolherPastaDistribuicao = nullptr;
        TFerramentasConNotas::ExportarParaDistribuicao = nullptr;
    }

    // Matching on the keys lets a test call this again for the same program, with other Flags. The
    // user is always 8.
    void Direito(const char* Programa, const char* Flags = "TTTTTT") {
        Executar(QStringLiteral("update or insert into cadprog (acodprograma, adescprograma) values (:p, :p) "
                                "matching (acodprograma)"),
                 {{QStringLiteral("p"), QString::fromLatin1(Programa)}});
        Executar(QStringLiteral("update or insert into tabperm (acodusuario, acodprograma) values (8, :p) "
                                "matching (acodusuario, acodprograma)"),
                 {{QStringLiteral("p"), QString::fromLatin1(Programa)}});
        GravarDireitos(8, Flags, QString::fromLatin1(Programa));
    }

    // A note of company "1" (unless Extras say otherwise) with no discount.
    void Nota(int Id, const char* Tipo, const char* Modelo, const char* Status, int Documento, const char* Emissao,
              double Valor, const QList<std::pair<QString, QVariant>>& Extras) {
        // colunas and valores grow in step: each name added to one needs its value at the same
        // position in the other. Emissao fills both dates through :dv.
        QString colunas = QStringLiteral("id, tipo, modelo, astatus, documento, serie, dvenda, dentsaid, "
                                         "valor_contabil, nvalordesc, ntotdescit, emitida, sestacao");
        QString valores = QStringLiteral(":id, :tipo, :modelo, :status, :doc, '1', :dv, :dv, :valor, 0, 0, 'T', 1");
        fb::ParamValues p{{QStringLiteral("id"), Id},
                          {QStringLiteral("tipo"), QString::fromLatin1(Tipo)},
                          {QStringLiteral("modelo"), QString::fromLatin1(Modelo)},
                          {QStringLiteral("status"), QString::fromLatin1(Status)},
                          {QStringLiteral("doc"), Documento},
                          {QStringLiteral("dv"), QString::fromLatin1(Emissao)},
                          {QStringLiteral("valor"), Valor}};
        bool empresa = false;
        for (const auto& [coluna, valor] : Extras) {
            // The name serves as column and as parameter, so {pedido_id, 1} adds "pedido_id" and
            // ":pedido_id" and binds 1. A column already in the fixed list would appear twice and
            // the insert would fail.
            colunas += QStringLiteral(", ") + coluna;
            valores += QStringLiteral(", :") + coluna;
            p.Set(coluna, valor);
            empresa = empresa || coluna == QLatin1String("acodempresa");
        }
        // Note 6 brings its own acodempresa, '2', and skips this; note 5, with empty Extras, gets
        // '1'. The comparison is case-sensitive, so Extras must spell the column in lower case.
        if (!empresa) {
            colunas += QStringLiteral(", acodempresa");
            valores += QStringLiteral(", '1'");
        }
        Executar(QStringLiteral("insert into notas (%1) values (%2)").arg(colunas, valores), p);
    }

    TfrmConNotasFiscais& Abrir() {
        FTela = Abrir<TfrmConNotasFiscais>();
        return *FTela;
    }
    using TBancoCadastros::Abrir;

    // The result's note ids in grid order, "1,1,4".
    QString Ids() {
        QStringList ids;
        // Leaves the cursor on the first row, whatever row the test had chosen; an empty result
        // gives an empty string.
        TDataSet& d = FTela->cdsDados;
        for (d.First(); !d.Eof(); d.Next()) ids << d.FieldByName(QStringLiteral("ID")).AsString();
        d.First();
        return ids.join(u',');
    }
    // Moves the result onto note Id.
    void IrPara(int Id) {
        TDataSet& d = FTela->cdsDados;
        // Stops at the first match, so for a note listed twice it is the upper row. A missing id
        // fails the test without ending it, and the dataset stays at Eof.
        for (d.First(); !d.Eof(); d.Next())
            if (d.FieldByName(QStringLiteral("ID")).AsInteger() == Id) return;
        ADD_FAILURE() << "note " << Id << " not in the result";
    }

    QdTeste::TPastaTemporaria FPasta;
    QString FPastaAnterior;
    QPointer<TfrmConNotasFiscais> FTela;
};
