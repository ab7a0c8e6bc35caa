// Loading an order or a sales return into the note: what the leaf form's
// note holds after a load by number, the refusals that keep the note as it
// was, and a loaded return saved and linked to its note.
#include "EmissaoFormTeste.h"

#include <QdFotos.h>
#include <fmDlgPesquisaDevolucoes.h>
#include <fmDlgPesquisaPedidoVenda.h>
#include <ztButton.h>
#include <ztDBEdits.h>
#include <uAppCore.h>
#include <uQD_Classes.h>

#include <QCheckBox>
#include <QComboBox>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

namespace tst_fmCustomEmiNotaFiscalCarga_impl {

// The form's operations and controls the tests reach.
struct TAcesso : TfrmTesteEmiNota {
    using TfrmCustomEmiNotaFiscal::CarregarDevolucao;
    using TfrmCustomEmiNotaFiscal::cboTipoPedido;
    using TfrmCustomEmiNotaFiscal::cdsNotasRef;
    using TfrmCustomEmiNotaFiscal::cdsRefECF;
    using TfrmCustomEmiNotaFiscal::cdsRefNF;
    using TfrmCustomEmiNotaFiscal::cdsRefNFE;
    using TfrmCustomEmiNotaFiscal::EstoqueDevolucaoBaixado;
    using TfrmCustomEmiNotaFiscal::pgcNotasRef;
    using TfrmCustomEmiNotaFiscal::edtNumPed;
    using TfrmCustomEmiNotaFiscal::spdFindPedido;
};

// The NF-e entry of a sales return: the form the typed number reads as a
// return's; the participant is the customer's supplier record.
class TfrmEmiNFeEntDevVenda : public TfrmTesteEmiNota {
    Q_OBJECT
public:
    // Emitir is switched off once the base constructor has finished, so the base part is built
    // with its own value and the rest of the form's life runs with false.
    explicit TfrmEmiNFeEntDevVenda(QWidget* Owner = nullptr) : TfrmTesteEmiNota(Owner) { Emitir = false; }

protected:
    // The saved return is looked up later as the highest id in notas with tipo 'E'. The notes of
    // origin are inserted with 'S', so they cannot be mistaken for it.
    QString ObterTipo() override { return QStringLiteral("E"); }
    // Column names and parameter names come from the same list. The template supplies the first
    // colon and the separator ", :" supplies the rest, so "tipo,especie" would give "tipo,
    // especie" and ":tipo, :especie". The id is drawn from the generator and handed back by the
    // returning clause.
    QString ObterSQLInsertNota() override {
        return QStringLiteral("insert into notas (id, %1) values (gen_id(notas_idgen, 1), :%2) returning id")
            .arg(Colunas().join(QStringLiteral(", ")), Colunas().join(QStringLiteral(", :")));
    }
    // Binds by name from the list the insert was built from, so a name in Colunas has to be both a
    // column of notas and a field of Dados. A column added there needs no change here.
    void AtribuirParametrosNota(TIBSQL& Comando, TDataSet& Dados) override {
        for (const QString& c : Colunas()) Comando.ParamByName(c).SetValue(Dados.FieldByName(c).Value());
    }
    // Left empty so that emitting in these tests moves no stock through this hook.
    void AtualizarEstoque(int, int) override {}
    // Fills the participant from the supplier table instead of the customer's. A null or invalid
    // code clears the participant and runs no query.
    void CarregarParticipante(const QVariant& Codigo) override {
        if (Codigo.isNull() || !Codigo.isValid()) {
            LimparParticipante();
            return;
        }
        IConsultaPtr q = Connection->GetSessao()->NovaConsulta();
        // The supplier's arazaosocial is renamed to anome, while the other columns keep their
        // names. PreencherParticipante receives the row as it stands, so the aliases and names
        // here are what it has to work with.
        q->GetSQL().SetText(QStringLiteral(
            "select arazaosocial anome, aendereco, nnumero, abairro, acidade, ind_ie, auf, acep, afone, cod_pais, "
            "doc_estrangeiro, atipo, acpf, acgc, acgf, cod_municipio, crt from fornecedor where acodfornecedor = :c"));
        q->Params().ParamByName(QStringLiteral("c")).SetValue(Codigo);
        q->Open();
        // A code with no supplier row fills nothing and raises nothing: what the participant held
        // before stays.
        if (!q->IsEmpty()) PreencherParticipante(*q->GetDataSet());
    }
    // Limits the note types to '04'. The return fixture stores one such row, with id 4, before the
    // form is created.
    QString ObterSQLTiposNota() override {
        return QStringLiteral("select * \r\nfrom tipos_nota \r\nwhere atipo in ('04') \r\norder by atipo,id");
    }
    // As the return screens check a line: its PIS and COFINS codes are there
    // (a returned line carries "98", which the entry notes' own check refuses).
    void ValidarItem(TDataSet& Itens) override {
        // A code made of blanks counts as absent, and so does a null one read as text. PIS is
        // looked at first, so a line lacking both codes is refused with the PIS message. The base
        // check is not called.
        if (Itens.FieldByName(QStringLiteral("cst_pis")).AsString().trimmed().isEmpty())
            throw uQD_Classes::EValidationError(QString::fromUtf8("CST PIS inválido para emissão de nota fiscal eletrônica"));
        if (Itens.FieldByName(QStringLiteral("cst_cofins")).AsString().trimmed().isEmpty())
            throw uQD_Classes::EValidationError(
                QString::fromUtf8("CST COFINS inválido para emissão de nota fiscal eletrônica"));
    }

private:
    // The one list behind the insert's text and its parameters. The pieces are joined by the
    // language into a single string, so the comma ending each piece matters: without it two names
    // fuse into one. The split does not trim, so a space after a comma would become part of a
    // name.
    static QStringList Colunas() {
        return QStringLiteral("acodempresa,sestacao,tipo,especie,modelo,serie,documento,dvenda,astatus,cfop,"
                              "tipo_nota_id,fin_nfe,ind_pres,ind_final,frete,acodfornecedor,anomecliente,aendereco,"
                              "nnumero,abairro,acidade,auf,acep,cod_municipio,acgc,acgf,ind_ie,valor_contabil,ntotal,"
                              "volumes,npeso_bruto,npeso_liq,ambiente,acodusuario,can_cancel,limpresso,is_venda,"
                              "ind_intermed,setor_id")
            .split(u',');
    }
};

// Googletest builds a fresh fixture for each test, so the data below is set up anew each time.
// Customer 1 and product 0001 are used without being created here; they have to exist before this
// constructor runs.
class TCargaTest : public TEmissaoFormTeste {
protected:
    TCargaTest() {
        NovoProduto(QStringLiteral("0003"), {{QStringLiteral("adescricao"), QStringLiteral("TINTA ACRILICA 18L")},
                                             {QStringLiteral("class_fiscal"), QStringLiteral("32091010")},
                                             {QStringLiteral("aunidade"), QStringLiteral("UN")}});
        NovoProduto(QStringLiteral("0009"), {{QStringLiteral("adescricao"), QStringLiteral("MAO DE OBRA")},
                                             {QStringLiteral("tipoproduto"), QStringLiteral("2")},
                                             {QStringLiteral("aunidade"), QStringLiteral("UN")}});
        // A DAV of the customer: a line partly delivered, one with a
        // discount, a service, a cancelled line; a discount and freight on
        // the order.
        Pedido(14500, 14500, QStringLiteral("V"));
        // 10 ordered with 4 already delivered leaves 6, the quantity the load tests expect.
        Linha(14500, 1, "0001", 10, 4, 0.35, 0);
        // The last argument is a percentage: 5 % of 289,90 is 14,495, which reaches the note as
        // 14,49.
        Linha(14500, 2, "0003", 1, 0, 289.90, 5);
        Linha(14500, 3, "0009", 1, 0, 50, 0);
        // Cancelled, with a quantity of 50 that would stand out in the expected lines if it were
        // loaded.
        Linha(14500, 4, "0001", 50, 0, 0.35, 0, "C");
        Executar(QStringLiteral("update pedidos set nvalordesc = 2, vr_frete = 15, tipo_frete = '0', volume = 2, "
                                "especie_nota = 'CAIXA', peso_bruto = 21.5, peso_liq = 20, ind_pres = 1, "
                                "observacao = 'ENTREGAR NA PORTARIA' where id = 14500"));
    }
    // Runs before the base fixture's destructor, so the entry form is gone before the base cleans
    // up. FEntrada is null when a test never asked for the form or deleted it itself, and deleting
    // null does nothing.
    ~TCargaTest() override { delete FEntrada; }
    using TEmissaoFormTeste::Linhas;

    // Stores an order of customer 1, not invoiced, with operation 5102. Tests that need another
    // customer or an invoiced order update the row afterwards, before typing its number.
    void Pedido(int Id, int Numero, const QString& Tipo, const QString& Status = QStringLiteral("P")) {
        Executar(QStringLiteral("insert into pedidos (id, numero, tipo, status, acodempresa, cliente_id, lfaturado, "
                                "acodnatope) values (:i, :n, :t, :s, '1', 1, 'F', '5102')"),
                 {{QStringLiteral("i"), Id}, {QStringLiteral("n"), Numero}, {QStringLiteral("t"), Tipo},
                  {QStringLiteral("s"), Status}});
    }
    // Atendida is the part already delivered and Desconto a percentage of the line. Inside the
    // body the parameter Pedido hides the method of the same name. The order has to be stored
    // before its lines.
    void Linha(int Pedido, int Item, const char* Produto, double Qtde, double Atendida, double Preco, double Desconto,
               const char* Status = "E") {
        // The line's id is the order times ten plus the item: item 2 of order 14500 gets 145002.
        // This stays unique while items run from 0 to 9; item 11 of 14500 would get 145011, the id
        // of item 1 of 14501.
        Executar(QStringLiteral("insert into itemspedido (id, pedido_id, item_id, produto_id, qtde, quant_atend, "
                                "valorunit, desconto, npercipi, status, acodempresa) values (:i, :p, :t, :pr, :q, :a, "
                                ":v, :d, 0, :s, '1')"),
                 {{QStringLiteral("i"), Pedido * 10 + Item},
                  {QStringLiteral("p"), Pedido},
                  {QStringLiteral("t"), Item},
                  {QStringLiteral("pr"), QString::fromLatin1(Produto)},
                  {QStringLiteral("q"), Qtde},
                  {QStringLiteral("a"), Atendida},
                  {QStringLiteral("v"), Preco},
                  {QStringLiteral("d"), Desconto},
                  {QStringLiteral("s"), QString::fromLatin1(Status)}});
    }
    // Goes through Form() on each call instead of keeping the field, because the table tests
    // delete FForm after a case and go on with a new form.
    TField& Campo(const char* Nome) { return Form().Dados().FieldByName(QLatin1String(Nome)); }
    // A number typed in NUMERO: the error raised ("" when none), or the box
    // (its text and title) of a silent end, as the tables expect.
    void Refusa(TField& Numero, int Valor, const char* Erro, const char* Caixa, const char* Titulo) {
        // Has to exist before the number is set, so that a box opened by the load is answered and
        // recorded instead of waiting for a user.
        QdTeste::TCaixasRoteirizadas caixas;
        QString erro;
        bool abortado = false;
        try {
            // Setting the field is what starts the load, and it runs inside this assignment.
            // Whatever refuses it comes out here as an exception.
            Numero.SetAsInteger(Valor);
        } catch (const EAbort&) {
            // Caught ahead of Exception, because in the VCL model EAbort is itself an Exception:
            // with the handlers the other way round a silent end would be taken for a raised
            // error.
            abortado = true;
        } catch (const Exception& e) {
            erro = e.Message();
        }
        EXPECT_EQ(erro, QString::fromUtf8(Erro));
        // A silent end and a box go together: a case with a box text must abort, and a case
        // without one must not. The box text is compared in both situations, so an error case also
        // proves that no box appeared.
        EXPECT_EQ(abortado, *Caixa != 0);
        EXPECT_EQ(caixas.Ultima().Texto, QString::fromUtf8(Caixa));
        if (*Caixa) {
            EXPECT_EQ(caixas.Ultima().Titulo, QString::fromUtf8(Titulo));
        }
    }
    // The lines as "product:quantity:price", in order.
    QString Linhas(TDataSet& Itens) {
        // Walks the dataset from the first record and leaves it at the end, so a test that reads
        // fields of a particular line afterwards has to position it again. The numbers use a
        // decimal comma and drop trailing zeros: 289.90 becomes "289,9".
        QStringList l;
        for (Itens.First(); !Itens.Eof(); Itens.Next())
            l << QStringLiteral("%1:%2:%3")
                     .arg(Itens.FieldByName(QStringLiteral("acodproduto")).AsString(),
                          FloatToStr(Itens.FieldByName(QStringLiteral("nqtde")).AsFloat()),
                          CurrToStr(Itens.FieldByName(QStringLiteral("npreco")).AsCurrency()));
        return l.join(u';');
    }
    // The CFOP of a sale and the order number typed.
    void Digitar(int Numero) {
        // The CFOP comes first because setting the number loads the order at once, and a load
        // without a CFOP is refused.
        Campo("CFOP").SetAsString(QStringLiteral("5102"));
        Campo("NUMERO").SetAsInteger(Numero);
    }

    // Creates and shows the entry form on first use, after the fixture's constructors have stored
    // their rows. After a test deletes the form, the next call makes a new one.
    TfrmEmiNFeEntDevVenda& Entrada() {
        if (!FEntrada) {
            FEntrada = TForm::Create<TfrmEmiNFeEntDevVenda>();
            FEntrada->Show();
        }
        return *FEntrada;
    }
    // QPointer turns null when the form is destroyed, which lets the tests delete it between cases
    // and still have Entrada and the destructor work.
    QPointer<TfrmEmiNFeEntDevVenda> FEntrada;
};

// ---------------------------------------------------------------------------------------------------------------
// A DAV typed by number: its customer, header data and the undelivered part
// of its goods lines; the link to the order ends with the load.
TEST_F(TCargaTest, AnOrderTypedByNumberFillsTheNote) {
    Digitar(14500);
    EXPECT_EQ(Linhas(Form().Itens()), QStringLiteral("0001:6:0,35;0003:1:289,9"));
    EXPECT_EQ(Campo("ACODCLIENTE").AsInteger(), 1);
    EXPECT_EQ(Campo("ANOMECLIENTE").AsString(), QStringLiteral("MARIA DA SILVA"));
    // The order number is padded to ten digits after "DAV", and the order's own observation
    // follows on a new line.
    EXPECT_EQ(Campo("AOBSERVACAO").AsString(), QStringLiteral("DAV0000014500\r\nENTREGAR NA PORTARIA"));
    EXPECT_EQ(Campo("VALOR_FRETE").AsCurrency(), Currency(15));
    // The line's 5 % (14,49) and the order's 2,00, spread over the lines.
    EXPECT_EQ(Campo("NVALORDESC").AsCurrency(), Currency(16.49));
    // The goods value's edit shows the lines' sum (a calculated field).
    EXPECT_EQ(Form().edtValorMerc->text(), QStringLiteral("292,00"));
    // The sum over the lines has to equal the header's discount to the cent, so the spreading may
    // neither lose nor add a rounding difference.
    Currency descontos;
    for (Form().Itens().First(); !Form().Itens().Eof(); Form().Itens().Next())
        descontos += Form().Itens().FieldByName(QStringLiteral("vr_desc")).AsCurrency();
    EXPECT_EQ(descontos, Currency(16.49));
    EXPECT_EQ(Campo("FRETE").AsString(), QStringLiteral("0"));
    EXPECT_EQ(Campo("VOLUMES").AsInteger(), 2);
    EXPECT_EQ(Campo("VOLUMES_ESP").AsString(), QStringLiteral("CAIXA"));
    EXPECT_DOUBLE_EQ(Campo("NPESO_BRUTO").AsFloat(), 21.5);
    EXPECT_EQ(Campo("IND_PRES").AsString(), QStringLiteral("1"));
    // The order's id and the typed number are both cleared after the load, which leaves the number
    // free for a further order.
    EXPECT_TRUE(Campo("PEDIDO_ID").IsNull());
    EXPECT_TRUE(Campo("NUMERO").IsNull());
    TDataSet& i = Form().Itens();
    i.First();
    // Although the header no longer points to the order, the line still carries the order's number
    // and its item there.
    EXPECT_EQ(i.FieldByName(QStringLiteral("num_ped_cpr")).AsString(), QStringLiteral("14500"));
    EXPECT_EQ(i.FieldByName(QStringLiteral("num_it_ped_cpr")).AsInteger(), 1);
    EXPECT_EQ(i.FieldByName(QStringLiteral("cod_ncm")).AsString(), QStringLiteral("73181500"));
    FotografarWidget(Form(), QStringLiteral("emissao_pedido_carregado"));
    Form().PageControl1->setCurrentWidget(Form().tsItens);
    FotografarWidget(Form(), QStringLiteral("emissao_pedido_itens"));
}

// A second order keeps the customer chosen and adds its lines after the
// first's; the observations are the second order's.
TEST_F(TCargaTest, ASecondOrderAddsItsLines) {
    // The same product at another price: the expected result has it as a third line, not merged
    // with the 6 units of the first order.
    Pedido(14501, 14501, QStringLiteral("V"));
    Linha(14501, 1, "0001", 3, 0, 0.40, 0);
    NovoCliente(7, QStringLiteral("JOSE"),
                {{QStringLiteral("cod_pais"), QStringLiteral("1058")}, {QStringLiteral("auf"), QStringLiteral("SP")}});
    // The second order belongs to customer 7, so a load that replaced the customer would show up
    // in ACODCLIENTE.
    Executar(QStringLiteral("update pedidos set cliente_id = 7, observacao = 'SEGUNDO' where id = 14501"));
    Digitar(14500);
    Campo("NUMERO").SetAsInteger(14501);
    EXPECT_EQ(Linhas(Form().Itens()), QStringLiteral("0001:6:0,35;0003:1:289,9;0001:3:0,4"));
    EXPECT_EQ(Campo("ACODCLIENTE").AsInteger(), 1);
    EXPECT_EQ(Campo("AOBSERVACAO").AsString(), QStringLiteral("DAV0000014501\r\nSEGUNDO"));
    // Its volumes and weights are empty: none.
    EXPECT_EQ(Campo("VOLUMES").AsInteger(), 0);
    EXPECT_DOUBLE_EQ(Campo("NPESO_BRUTO").AsFloat(), 0);
}

// Services come in only when the company lets them into emitted notes.
TEST_F(TCargaTest, ServiceLinesFollowTheCompanySetting) {
    const struct {
        const char* Permite;
        const char* Linhas;
    } casos[] = {{"F", "0001:6:0,35;0003:1:289,9"}, {"T", "0001:6:0,35;0003:1:289,9;0009:1:50"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Permite);
        // The setting is written before Digitar creates the case's form, and the form is deleted
        // at the end of the case. Otherwise the second case would add its lines to those of the
        // first.
        Parametro(QStringLiteral("incluir_servicos_emi_nf = :p"), {{QStringLiteral("p"), QString::fromLatin1(c.Permite)}});
        Digitar(14500);
        EXPECT_EQ(Linhas(Form().Itens()), QLatin1String(c.Linhas));
        delete FForm;
    }
}

// The loaded lines are checked once the load has ended: a line the check
// refuses stays in the note, shown on the items tab, and the refusal is
// raised.
TEST_F(TCargaTest, TheLoadedLinesAreCheckedWhenTheLoadEnds) {
    // Created without aunidade, unlike the other products here, and that is what the line check
    // refuses. The order's first line is a good one, so the test also shows that it stays beside
    // the refused one.
    NovoProduto(QStringLiteral("0004"), {{QStringLiteral("adescricao"), QStringLiteral("PRODUTO SEM UNIDADE")},
                                         {QStringLiteral("class_fiscal"), QStringLiteral("32091010")}});
    Pedido(14505, 14505, QStringLiteral("V"));
    Linha(14505, 1, "0001", 2, 0, 0.35, 0);
    Linha(14505, 2, "0004", 1, 0, 10, 0);
    QString erro;
    try {
        Digitar(14505);
    } catch (const Exception& e) {
        erro = e.Message();
    }
    EXPECT_EQ(erro, QStringLiteral("A unidade do produto deve ser informada."));
    // The refusal does not undo the load: both lines are in the note when the error arrives.
    EXPECT_EQ(Linhas(Form().Itens()), QStringLiteral("0001:2:0,35;0004:1:10"));
    EXPECT_EQ(Form().PageControl1->currentWidget(), Form().tsItens);
    EXPECT_EQ(Form().Itens().FieldByName(QStringLiteral("acodproduto")).AsString(), QStringLiteral("0004"));
}

// F3 on the number, or the button beside it, searches the orders of the kind
// the box shows, not yet invoiced.
TEST_F(TCargaTest, TheOrderSearchFollowsTheKindBox) {
    QdTeste::TModalRoteirizado modal;
    QList<int> tipos;
    // Two answers are queued before any dialog opens, one for F3 and one for the button. Both
    // share the lambda, and tipos gathers the kind seen by each in the order they open.
    for (int k = 0; k < 2; ++k)
        modal.Esperar([&](TForm& F) {
            // A dialog of another class fails the expectation without being dereferenced, and it
            // is still cancelled, so the test goes on instead of hanging on a modal form.
            auto* d = dynamic_cast<TfrmDlgPesquisaPedidoVenda*>(&F);
            EXPECT_NE(d, nullptr);
            if (d) {
                tipos << d->Tipos;
                EXPECT_EQ(d->Faturado, -1);
                EXPECT_EQ(d->StatusSet, 4);
            }
            return int(mrCancel);
        });
    Form().activateWindow();
    // TAcesso's using declarations make the protected members nameable from the tests. The pointer
    // obtained has the type of the declaring form, so it applies to a form that is not a TAcesso,
    // with no cast.
    QWidget* numero = Form().*&TAcesso::edtNumPed;
    numero->setFocus();
    QTest::keyClick(numero, Qt::Key_F3);
    (Form().*&TAcesso::cboTipoPedido)->setCurrentIndex(1);
    (Form().*&TAcesso::spdFindPedido)->click();
    // Index 0 of the box asks for kind 1 and index 1 for kind 2. Both searches were cancelled, so
    // the note below has no line.
    EXPECT_EQ(tipos, (QList<int>{1, 2}));
    EXPECT_EQ(Form().Itens().RecordCount(), 0);
}

// What refuses a load, and how: an error raised, or a box and a silent end;
// the note keeps no line either way.
TEST_F(TCargaTest, AnOrderThatCannotBeLoadedLeavesTheNoteEmpty) {
    // Orders 14502 and 14504 each have a good line, so what refuses them is the invoiced flag and
    // the kind. 14503 is refused for its single line, which is cancelled.
    Pedido(14502, 14502, QStringLiteral("V"));
    Executar(QStringLiteral("update pedidos set lfaturado = 'T' where id = 14502"));
    Linha(14502, 1, "0001", 1, 0, 1, 0);
    Pedido(14503, 14503, QStringLiteral("V"));
    Linha(14503, 1, "0001", 1, 0, 1, 0, "C");
    Pedido(14504, 14504, QStringLiteral("P"));
    Linha(14504, 1, "0001", 1, 0, 1, 0);
    // A case fills either Erro or Caixa and leaves the other empty, which is how Refusa tells a
    // raised error from a box with a silent end.
    const struct {
        const char* Caso;
        int Numero;
        int Tipo;         // the kind box
        const char* CFOP;
        const char* Erro;   // raised
        const char* Caixa;  // shown, then a silent end
    } casos[] = {
        {"inexistente", 99999, 0, "5102", "Pedido não cadastrado(a) (0000099999)", ""},
        {"DAV procurado como DAT", 14500, 1, "5102", "Pedido não cadastrado(a) (0000014500)", ""},
        {"pré-venda procurada como DAV", 14504, 0, "5102", "Pedido não cadastrado(a) (0000014504)", ""},
        {"já faturado", 14502, 0, "5102", "O Pedido/OS já está faturado", ""},
        {"sem item emitido", 14503, 0, "5102",
         "Atenção, no DAV informado não existe nenhum item emitido, verifique e tente novamente.", ""},
        {"sem CFOP", 14500, 0, "", "", "Operação inválida. Por favor, informe a natureza da operação e tente novamente"},
        {"CFOP de outro estado", 14500, 0, "6102", "",
         "CFOP incompatível com a UF do cliente. Por favor informe um CFOP adequado antes de carregar o pedido."},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        (Form().*&TAcesso::cboTipoPedido)->setCurrentIndex(c.Tipo);
        Campo("CFOP").SetAsString(QLatin1String(c.CFOP));
        // The title is compared in the box cases alone; for the raised errors it is ignored.
        Refusa(Campo("NUMERO"), c.Numero, c.Erro, c.Caixa, "Abrir Pedido");
        EXPECT_EQ(Form().Itens().RecordCount(), 0);
        EXPECT_TRUE(Campo("PEDIDO_ID").IsNull());
        // Each case starts from a new form, so neither the CFOP nor the kind chosen in one carries
        // into the next.
        delete FForm;
    }
}

// ---------------------------------------------------------------------------------------------------------------
// Returns: customer 1 (São Paulo) through supplier 30, customer 31 (Rio de
// Janeiro) through supplier 31; lines from an NF-e, a coupon and a model-1
// note.
class TDevolucaoTest : public TCargaTest {
protected:
    // Runs after the base constructor, so order 14500 exists as well as return 14500. The same
    // number in both tables shows that the entry form reads it as a return. Notes of origin are
    // stored before the returns whose lines refer to them.
    TDevolucaoTest() {
        Executar(QStringLiteral("update or insert into regioes (auf, acoduf, nicmsvenda, nicmslocal) values "
                                "('RJ', '33', 12, 20) matching (auf)"));
        Executar(QStringLiteral("update produtos set asituacaotrib = '000' where acodproduto = '0001'"));
        NovoCliente(31, QStringLiteral("OFICINA GUANABARA"), {{QStringLiteral("auf"), QStringLiteral("RJ")}});
        // cliente_id is what leads from a return's customer to a supplier: customer 1 to 30,
        // customer 31 to 31. The address is the same for both, and auf is what sets their states
        // apart.
        for (auto [codigo, cliente, uf] : {std::tuple{30, 1, "SP"}, std::tuple{31, 31, "RJ"}})
            NovoFornecedor(codigo, QStringLiteral("CLIENTE %1").arg(cliente),
                           {{QStringLiteral("cliente_id"), cliente},
                            {QStringLiteral("auf"), QString::fromLatin1(uf)},
                            {QStringLiteral("atipo"), QStringLiteral("F")},
                            {QStringLiteral("acpf"), QStringLiteral("12345678909")},
                            {QStringLiteral("aendereco"), QStringLiteral("AV PAULISTA")},
                            {QStringLiteral("nnumero"), 900},
                            {QStringLiteral("abairro"), QStringLiteral("BELA VISTA")},
                            {QStringLiteral("acidade"), QStringLiteral("SAO PAULO")},
                            {QStringLiteral("acep"), QStringLiteral("01310100")},
                            {QStringLiteral("cod_municipio"), QStringLiteral("3550308")}});
        Executar(QStringLiteral("update or insert into tipos_nota (id, atipo, adescricao, cst_ibs_cbs, "
                                "class_trib_ibs_cbs) values (4, '04', 'DEVOLUCAO', '000', '000001') matching (id)"));
        // One note of each kind of reference: model 55 with an access key, then 37 and 01 without
        // one. The three lead to the NFE, ECF and NF references, in that order.
        Origem(600, "55", "000000600", "35261111222333000181550010000006001000006003");
        Origem(601, "37", "123456", nullptr);
        Origem(602, "01", "777", nullptr);
        Devolucao(14500, 1, "A", {600, 601, 602});
        Devolucao(14501, 31, "A", {600});
        Devolucao(14502, 1, "C", {600});
    }
    // The fixed values come back in the references: date 2026-10-05 as "2610", the CNPJ as bare
    // digits, and ECF number 2. A null Chave is stored as SQL null, not as empty text.
    void Origem(int Id, const char* Modelo, const char* Documento, const char* Chave) {
        Executar(QStringLiteral("insert into notas (id, tipo, modelo, serie, documento, chave_acesso, num_ecf, auf, "
                                "dvenda, acgc) values (:i, 'S', :m, '1', :d, :c, 2, 'SP', '2026-10-05', "
                                "'11.222.333/0001-81')"),
                 {{QStringLiteral("i"), Id},
                  {QStringLiteral("m"), QString::fromLatin1(Modelo)},
                  {QStringLiteral("d"), QString::fromLatin1(Documento)},
                  {QStringLiteral("c"), Chave ? QVariant(QString::fromLatin1(Chave)) : QVariant()}});
        // The item takes the note's id as its own, which works because a note of origin has a
        // single item. Its cst '000' and 5 % of IPI are the values expected on the returned lines.
        Executar(QStringLiteral("insert into notas_items (id, nota_id, acodproduto, descr_servico, cst, npercipi) "
                                "values (:i, :i, '0001', 'PARAFUSO M6', '000', 5)"),
                 {{QStringLiteral("i"), Id}});
    }
    // A return as the returns screen stores it: its reason, issue time and
    // value, one line of 5,00 per unit from each note of origin.
    void Devolucao(int Id, int Cliente, const char* Status, std::initializer_list<int> Notas) {
        // The constructor calls this three times, so the reason is updated or inserted by id
        // instead of inserted anew.
        Executar(QStringLiteral("update or insert into motivos_devolucoes (id, codigo, descricao) values "
                                "(1, '01', 'DEFEITO') matching (id)"));
        // The value follows from quantities 1, 2, 3 and so on at 5,00: with n notes it is 5 × n ×
        // (n + 1) / 2. Three notes give 30,00 and one gives 5,00.
        Executar(QStringLiteral("insert into devolucoes (id, acodempresa, numero, cliente_id, status, motivo_id, "
                                "dh_emissao, valor) values (:i, '1', :i, :c, :s, 1, '2026-12-10 09:00', :v)"),
                 {{QStringLiteral("i"), Id},
                  {QStringLiteral("c"), Cliente},
                  {QStringLiteral("s"), QString::fromLatin1(Status)},
                  {QStringLiteral("v"), 5.0 * int(Notas.size()) * (int(Notas.size()) + 1) / 2}});
        // Doubles as the line's quantity: it is raised before use, so the first note gets 1 and
        // the third gets 3. Distinct quantities let the tests tell the lines apart.
        int n = 0;
        for (int nota : Notas)
            Executar(QStringLiteral("insert into devolucoes_items (devolucao_id, acodproduto, nqtde, npreco, "
                                    "npercdesc, nota_id) values (:d, '0001', :q, 5, 0, :n)"),
                     {{QStringLiteral("d"), Id}, {QStringLiteral("q"), ++n}, {QStringLiteral("n"), nota}});
    }
    TField& CampoE(const char* Nome) { return Entrada().Dados().FieldByName(QLatin1String(Nome)); }
    // The references as "kind:model:key or number", in order.
    QString Referencias() {
        // Joins eleven fields per reference and keeps the empty ones, so the runs of colons in the
        // expected text show which fields a kind leaves blank.
        TDataSet& r = Entrada().NotasRef();
        QStringList l;
        for (r.First(); !r.Eof(); r.Next()) {
            QStringList c;
            for (const char* f : {"TIPO", "NOTA_ID_REF", "MODELO", "CHAVE_ACESSO", "NUM_COO", "NUM_ECF", "UF", "AAMM",
                                  "CNPJ", "SERIE", "DOCUMENTO"})
                c << r.FieldByName(QLatin1String(f)).AsString();
            l << c.join(u':');
        }
        return l.join(u';');
    }
};

// The return typed by number: its customer's supplier record, the return's
// header data, lines with the return's tax codes, one reference per note of
// origin and the CFOP of the customer's state.
TEST_F(TDevolucaoTest, AReturnTypedByNumberFillsTheNote) {
    // No CFOP is typed first, unlike for an order: the load of a return sets it from the
    // customer's state.
    CampoE("NUMERO").SetAsInteger(14500);
    EXPECT_EQ(CampoE("ACODFORNECEDOR").AsInteger(), 30);
    EXPECT_EQ(CampoE("CFOP").AsString(), QStringLiteral("1202"));
    // The origin's 5 % of IPI on 30,00 of goods.
    EXPECT_EQ(CampoE("AOBSERVACAO").AsString(), QString::fromUtf8("Devolução No.: 014500\r\nVR. IPI: R$ 1,50"));
    EXPECT_EQ(CampoE("FRETE").AsString(), QStringLiteral("9"));
    EXPECT_EQ(CampoE("IND_PRES").AsString(), QStringLiteral("0"));
    EXPECT_TRUE(CampoE("NUMERO").IsNull());
    // The header's link to the return is empty after the load; the return's id is found on the
    // lines instead, as checked below.
    EXPECT_TRUE(CampoE("DEVOLUCAO_ID").IsNull());
    EXPECT_FALSE(Entrada().*&TAcesso::EstoqueDevolucaoBaixado);
    EXPECT_EQ(Linhas(Entrada().Itens()), QStringLiteral("0001:1:5;0001:2:5;0001:3:5"));
    TDataSet& i = Entrada().Itens();
    for (i.First(); !i.Eof(); i.Next()) {
        EXPECT_EQ(i.FieldByName(QStringLiteral("cst_pis")).AsString(), QStringLiteral("98"));
        EXPECT_EQ(i.FieldByName(QStringLiteral("cst_cofins")).AsString(), QStringLiteral("98"));
        EXPECT_EQ(i.FieldByName(QStringLiteral("cst_ipi")).AsString(), QStringLiteral("49"));
        EXPECT_EQ(i.FieldByName(QStringLiteral("cst")).AsString(), QStringLiteral("000"));
        EXPECT_DOUBLE_EQ(i.FieldByName(QStringLiteral("npercipi")).AsFloat(), 5);
        EXPECT_EQ(i.FieldByName(QStringLiteral("devolucao_id")).AsInteger(), 14500);
    }
    // Each kind fills its own fields: the NF-e its key, the coupon its number and ECF, the model-1
    // note its state, year and month, CNPJ, series and number. The coupon's model 37 is expected
    // as "2D".
    EXPECT_EQ(Referencias(), QStringLiteral("NFE:600::35261111222333000181550010000006001000006003:::::::;"
                                            "ECF:601:2D::123456:2:::::;"
                                            "NF:602:01::::SP:2610:11222333000181:1:777"));
    EXPECT_EQ((Entrada().*&TAcesso::pgcNotasRef)->tabText((Entrada().*&TAcesso::pgcNotasRef)->currentIndex()),
              QStringLiteral("Nota Fiscal 1"));
}

// Customer 31 is reached through supplier 31, in Rio de Janeiro. The same load that gives 1202
// inside the state gives 2202 here, so the first digit follows the supplier's state.
TEST_F(TDevolucaoTest, AReturnFromAnotherStateTakes2202) {
    CampoE("NUMERO").SetAsInteger(14501);
    EXPECT_EQ(CampoE("ACODFORNECEDOR").AsInteger(), 31);
    EXPECT_EQ(CampoE("CFOP").AsString(), QStringLiteral("2202"));
    EXPECT_EQ(Entrada().Itens().RecordCount(), 1);
}

// Saved, the note links the return and keeps its references.
TEST_F(TDevolucaoTest, ASavedReturnIsLinkedToItsNote) {
    CampoE("NUMERO").SetAsInteger(14500);
    // Set up before emitting, so that boxes shown while the note is saved are answered without a
    // user.
    QdTeste::TCaixasRoteirizadas caixas;
    Entrada().actEmitir->Execute();
    const QString nota = Committed(QStringLiteral("select max(id) from notas where tipo = 'E'"));
    EXPECT_EQ(Committed(QStringLiteral("select nota_id from devolucoes where id = 14500")), nota);
    // This is the base fixture's Linhas, which takes a query; the using declaration in TCargaTest
    // keeps it visible beside the overload for datasets. Ordering by ref_id checks that the
    // references were saved in the order of their notes of origin.
    EXPECT_EQ(Linhas(QStringLiteral("select tipo, nota_id_ref from notas_ref where nota_id = :n order by ref_id"),
                     {{QStringLiteral("n"), nota.toInt()}}),
              QStringLiteral("NFE:600;ECF:601;NF:602"));
    EXPECT_EQ(Committed(QStringLiteral("select count(*) from notas_items where nota_id = :n"),
                        {{QStringLiteral("n"), nota.toInt()}}),
              QStringLiteral("3"));
    // The next note starts without the saved one's references, in the list and in every view.
    EXPECT_TRUE(Entrada().NotasRef().IsEmpty());
    // The views are checked one by one besides the list, since each is a dataset of its own and
    // could keep rows after the list is emptied.
    for (TClientDataSet* v : {&(Entrada().*&TAcesso::cdsRefNFE), &(Entrada().*&TAcesso::cdsRefNF),
                              &(Entrada().*&TAcesso::cdsRefECF)})
        EXPECT_TRUE(v->IsEmpty()) << v->objectName().toStdString();
}

// A return that cannot come into this note: raised, or a box and a silent end.
TEST_F(TDevolucaoTest, AReturnThatCannotBeLoadedIsRefused) {
    // Antes prepares the note: 0 leaves it empty, a positive number loads that return first, and
    // -1 types a line that belongs to no return.
    const struct {
        const char* Caso;
        int Antes;  // a return loaded first; -1 a line typed first
        int Numero;
        const char* Erro;
        const char* Caixa;
    } casos[] = {
        {"inexistente", 0, 99999, "Devolução não cadastrado(a) (099999)", ""},
        {"cancelada", 0, 14502, "Informe uma devolução aberta e tente novamente", ""},
        {"de outro cliente", 14500, 14501, "", "Não é possível carregar devoluções de clientes diferentes"},
        {"carregada duas vezes", 14500, 14500, "Item da devolução 014500 já lançado.\r\nProduto: 0001-PARAFUSO M6", ""},
        {"nota com item digitado", -1, 14500,
         "Não é possível adicionar itens de uma devolução se ja tiver sido carregado items que não pertenciam a "
         "alguma devolução",
         ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        if (c.Antes > 0) CampoE("NUMERO").SetAsInteger(c.Antes);
        if (c.Antes < 0) {
            // The supplier is the one return 14500 would bring, so the refusal expected comes from
            // the typed line and not from a different participant.
            CampoE("ACODFORNECEDOR").SetAsInteger(30);
            TDataSet& i = Entrada().Itens();
            i.Append();
            i.FieldByName(QStringLiteral("acodproduto")).SetAsString(QStringLiteral("0001"));
            // A line the entry's own checks accept: exempt, PIS and COFINS "99" with their bases.
            for (auto [campo, valor] : {std::pair{"cst", QVariant(QStringLiteral("040"))},
                                        {"cst_pis", QVariant(QStringLiteral("99"))},
                                        {"cst_cofins", QVariant(QStringLiteral("99"))},
                                        {"nqtde", QVariant(1)},
                                        {"npreco", QVariant(5)},
                                        {"vr_base_pis", QVariant(5)},
                                        {"vr_base_cofins", QVariant(5)}})
                i.FieldByName(QLatin1String(campo)).SetValue(valor);
            i.Post();
        }
        // Counted after the preparation, so the refusal has to leave 0, 3 or 1 lines according to
        // the case. In the repeated load, the three lines of the first load stay and none is
        // added.
        const int linhas = Entrada().Itens().RecordCount();
        Refusa(CampoE("NUMERO"), c.Numero, c.Erro, c.Caixa, "Abrir Devolução");
        EXPECT_EQ(Entrada().Itens().RecordCount(), linhas);
        delete FEntrada;
    }
}

// F3 on the number of the return-entry form, and the button beside it,
// search the open returns; the one chosen is loaded.
TEST_F(TDevolucaoTest, TheReturnFormSearchesOpenReturns) {
    QdTeste::TModalRoteirizado modal;
    QStringList listados;
    // Both returns are cast to int because a lambda with a deduced type needs them to agree.
    modal.Esperar([&](TForm& F) {
        auto* d = dynamic_cast<TfrmDlgPesquisaDevolucoes*>(&F);
        EXPECT_NE(d, nullptr);
        if (!d) return int(mrCancel);
        EXPECT_EQ(d->Opcoes, int(TfrmDlgPesquisaDevolucoes::opAbertas));
        // Unticking the box must not widen the search: cancelled return 14502 is still expected to
        // be absent from the list.
        d->chkApenasAbertas->setChecked(false);
        d->btnPesquisar->Click();
        for (d->Query1.First(); !d->Query1.Eof(); d->Query1.Next())
            listados << d->Query1.FieldByName(QStringLiteral("numero")).AsString();
        // Moves to the second return before confirming, so the test can tell the chosen row from
        // the first one: supplier 31 with one line, not supplier 30 with three.
        d->Query1.Locate(QStringLiteral("numero"), 14501, {});
        d->findChild<TztButton*>(QStringLiteral("btnOk"))->Click();
        // Hands back the result the OK button has set, so the form acts on it as if a user had
        // confirmed.
        return int(d->ModalResult());
    });
    Entrada().activateWindow();
    QWidget* numero = Entrada().*&TAcesso::edtNumPed;
    numero->setFocus();
    QTest::keyClick(numero, Qt::Key_F3);
    EXPECT_EQ(listados, (QStringList{QStringLiteral("14500"), QStringLiteral("14501")}));
    EXPECT_EQ(CampoE("ACODFORNECEDOR").AsInteger(), 31);
    EXPECT_EQ(Linhas(Entrada().Itens()), QStringLiteral("0001:1:5"));

    // The second search is opened by the button and cancelled. The line already loaded has to
    // stay, and none may be added.
    modal.Esperar([&](TForm&) { return int(mrCancel); });
    (Entrada().*&TAcesso::spdFindPedido)->click();
    EXPECT_EQ(Entrada().Itens().RecordCount(), 1);
}

}  // namespace tst_fmCustomEmiNotaFiscalCarga_impl

#include "tst_fmCustomEmiNotaFiscalCarga.moc"
