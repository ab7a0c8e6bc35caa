// Cancelling and deleting a recorded note from the screen that shows it:
// which notes the action offers, what the cancellation undoes (stock by
// direction, type and CFOP, the order, the commissions, the titles, the
// warranty links) and what it refuses, everything or nothing; and which
// cancelled notes may be deleted.
#include "LancamentoTeste.h"

#include <uCancelamentoNotaLancada.h>

namespace tst_uCancelamentoNotaLancada_impl {

// The note under test opened by its id, as the viewers open one.
class TfrmNotaGravada : public TfrmTesteLanNota {
public:
    QString MontarFiltroNota() override { return QStringLiteral("  (n.id = :id)"); }
    void Abrir(int NotaId) { AbrirNotaDaConsulta({{QStringLiteral("id"), NotaId}}); }
    // Opened as the purchase notes' screen, whose option the fixture grants.
    QString DireitoNota() const override { return QStringLiteral("NOTASCOMPRA"); }
};

class CancelamentoNotaTeste : public TLancamentoTeste {
protected:
    CancelamentoNotaTeste() {
        Executar(QStringLiteral("insert into tipos_nota (id, atipo, adescricao) values (1, '01', 'VENDA')"));
        Executar(QStringLiteral("insert into tipos_nota (id, atipo, adescricao) values (10, '10', 'SIMPLES ENTRADA')"));
        NovoCliente(40, QStringLiteral("JOSE DA SILVA"), {{QStringLiteral("auf"), QStringLiteral("SP")}});
        NovoVendedor(5, "V");
        Executar(QStringLiteral("insert into setores_emp (id, nome, acodempresa) values (4, 'USO E CONSUMO', '1')"));
        Executar(QStringLiteral("insert into produtos_estoque (acodempresa, acodproduto, setor_id) values ('1', '0010', 4)"));
    }

    // A recorded note of the supplier 7 (or, with tipo "S", of customer 40),
    // number 000123, of 2 units of "0010" at 10,00 with CFOP 1102; Outros
    // overrides the header.
    int NovaNota(const QVariantMap& Outros = {}, const QString& CFOPItem = QStringLiteral("1102"), double Fator = 1) {
        const int id = ++FUltimaNota;
        const bool saida = Outros.value(QStringLiteral("tipo")).toString() == QStringLiteral("S");
        QVariantMap h{{QStringLiteral("id"), id},
                      {QStringLiteral("acodempresa"), QStringLiteral("1")},
                      {QStringLiteral("tipo"), QStringLiteral("E")},
                      {QStringLiteral("especie"), QStringLiteral("N")},
                      {QStringLiteral("modelo"), QStringLiteral("01")},
                      {QStringLiteral("serie"), QStringLiteral("1")},
                      {QStringLiteral("documento"), 123},
                      {QStringLiteral("dvenda"), QStringLiteral("2026-12-10 10:00:00")},
                      {QStringLiteral("dentsaid"), QStringLiteral("2026-12-11 09:00:00")},
                      {QStringLiteral("astatus"), QStringLiteral("E")},
                      {QStringLiteral("cfop"), saida ? QStringLiteral("5102") : QStringLiteral("1102")},
                      {QStringLiteral("tipo_nota_id"), saida ? 1 : 2},
                      {QStringLiteral("anomecliente"), saida ? QStringLiteral("JOSE DA SILVA")
                                                             : QStringLiteral("DISTRIBUIDORA SETE")},
                      {QStringLiteral("valor_contabil"), 20.0},
                      {QStringLiteral("setor_id"), 1},
                      {QStringLiteral("emitida"), QStringLiteral("F")},
                      {QStringLiteral("ag_marc_preco"), QStringLiteral("F")},
                      {QStringLiteral("can_cancel"), QStringLiteral("F")}};
        h.insert(saida ? QStringLiteral("acodcliente") : QStringLiteral("acodfornecedor"), saida ? 40 : 7);
        for (auto it = Outros.cbegin(); it != Outros.cend(); ++it) h.insert(it.key(), *it);
        QList<std::pair<QString, QVariant>> colunas;
        for (auto it = h.cbegin(); it != h.cend(); ++it) colunas.append({it.key(), *it});
        NovaLinha(QStringLiteral("notas"), colunas, {});
        NovaLinha(QStringLiteral("notas_items"),
                  {{QStringLiteral("id"), id * 10},
                   {QStringLiteral("nota_id"), id},
                   {QStringLiteral("item_id"), 1},
                   {QStringLiteral("acodproduto"), QStringLiteral("0010")},
                   {QStringLiteral("nqtde"), 2.0},
                   {QStringLiteral("npreco"), 10.0},
                   {QStringLiteral("nsubtotal"), 20.0},
                   {QStringLiteral("nunid_trans"), Fator},
                   {QStringLiteral("astatus"), QStringLiteral("E")},
                   {QStringLiteral("cfop"), CFOPItem},
                   {QStringLiteral("acodempresa"), QStringLiteral("1")}},
                  {});
        return id;
    }
    TfrmNotaGravada& Tela(int NotaId) {
        delete FForm;
        auto* f = TForm::Create<TfrmNotaGravada>();
        FForm = f;
        f->Show();
        f->Abrir(NotaId);
        return *f;
    }
    // The cancellation as the button runs it, answered Yes; its error or "<nada>".
    QString Cancelar(int NotaId) {
        TfrmNotaGravada& t = Tela(NotaId);
        return ErroDe([&] { t.CancelarNF(); });
    }
    QString Status(int NotaId) { return Valor(QStringLiteral("select astatus from notas where id = %1").arg(NotaId)); }
    QString Movimentos(int NotaId) {
        return Linhas(QStringLiteral("select setor_id, nqtdemov, aobservacao from movestoq where anumnota = '%1' order "
                                     "by setor_id")
                          .arg(NotaId));
    }
    // An account of kind Tipo for the seller 5, balance 100,00.
    int ContaDoVendedor(const char* Tipo) {
        Executar(QStringLiteral("insert into contas (id, nome, numero, saldo, tipo, acodempresa, permite_saldo_negat) "
                                "values (50, 'VENDEDOR 5', '50', 100, :t, '1', 'T')"),
                 {{QStringLiteral("t"), QString::fromLatin1(Tipo)}});
        Executar(QStringLiteral("update vendedores set conta_id = 50 where acodvendedor = 5"));
        return 50;
    }

    int FUltimaNota = 500;
};

}  // namespace tst_uCancelamentoNotaLancada_impl

using namespace tst_uCancelamentoNotaLancada_impl;

TEST_F(CancelamentoNotaTeste, OferecidoSoParaNotaGravadaQueNaoENFeEmSituacaoRegular) {
    const struct {
        const char* Modelo;
        const char* Status;
        bool Oferece;
    } casos[] = {{"01", "E", true},  {"01", "T", true},  {"02", "E", true},  {"55", "E", false},
                 {"55", "T", false}, {"01", "C", false}, {"01", "V", false}, {"01", "A", false},
                 {"01", "D", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.Modelo) + "/" + c.Status);
        TfrmNotaGravada& t = Tela(NovaNota({{QStringLiteral("modelo"), QLatin1String(c.Modelo)},
                                            {QStringLiteral("astatus"), QLatin1String(c.Status)}}));
        // Shown, as the screens that offer it show it (a hidden action is never enabled).
        t.actCancelarNF->setVisible(true);
        t.actCancelarNF->Update();
        EXPECT_EQ(t.actCancelarNF->isEnabled(), c.Oferece);
    }
    // A note being typed is not a stored note.
    delete FForm;
    FForm = nullptr;
    Form().actCancelarNF->setVisible(true);
    Form().actCancelarNF->Update();
    EXPECT_FALSE(Form().actCancelarNF->isEnabled());
}

TEST_F(CancelamentoNotaTeste, RecusasAntesDePerguntar) {
    const struct {
        const char* Modelo;
        const char* Status;
        const char* Emitida;
        const char* Mensagem;
    } casos[] = {
        {"01", "C", "F", "Operação inválida. Documento já cancelado"},
        {"59", "E", "F", "Não é possível cancelar cupom fiscal eletrônico nessa opção. Acesse o caixa e tente novamente"},
        {"37", "E", "F", "Não é possível cancelar esse tipo de documento nesta opção"},
        {"55", "T", "T", "Não é possível cancelar esse tipo de documento nesta opção"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Modelo);
        Mensagens.clear();
        const int id = NovaNota({{QStringLiteral("modelo"), QLatin1String(c.Modelo)},
                                 {QStringLiteral("astatus"), QLatin1String(c.Status)},
                                 {QStringLiteral("emitida"), QLatin1String(c.Emitida)}});
        EXPECT_EQ(Cancelar(id), QString::fromUtf8(c.Mensagem));
        EXPECT_TRUE(Mensagens.isEmpty());
        EXPECT_EQ(Status(id), QLatin1String(c.Status));
    }
}

TEST_F(CancelamentoNotaTeste, EntradaDevolveOEstoquePorSetorETiraOTitulo) {
    Executar(QStringLiteral("insert into contas (id, nome, numero, saldo, tipo, acodempresa, fornecedor_id, "
                            "permite_saldo_negat) values (70, 'FORNECEDOR 7', '70', 0, 'C', '1', 7, 'T')"));
    const struct {
        const char* Caso;
        const char* Tipo;           // note type id
        const char* CFOP;           // of the item
        const char* AguardaPrecos;  // ag_marc_preco
        double Fator;
        const char* Movimentos;
    } casos[] = {
        {"compra", "2", "1102", "F", 12, "1:-24:CANC NF 123/1 MOD 01"},
        {"uso e consumo", "2", "1556", "F", 1, "4:-2:CANC NF 123/1 MOD 01"},
        {"simples entrada", "10", "1102", "F", 1, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        const int id = NovaNota({{QStringLiteral("tipo_nota_id"), QString::fromLatin1(c.Tipo).toInt()},
                                 {QStringLiteral("ag_marc_preco"), QLatin1String(c.AguardaPrecos)}},
                                QLatin1String(c.CFOP), c.Fator);
        Executar(QStringLiteral("insert into contaspagar (id, documento, desdobramento, fornecedor_id, nota_id, "
                                "valor_nominal, status, acodempresa) values (:id, '123', 'A', 7, :n, 20, 'A', '1')"),
                 {{QStringLiteral("id"), id}, {QStringLiteral("n"), id}});
        ASSERT_EQ(Cancelar(id), QStringLiteral("<nada>"));
        EXPECT_EQ(Movimentos(id), QLatin1String(c.Movimentos));
        EXPECT_EQ(Valor(QStringLiteral("select status from contaspagar where nota_id = %1").arg(id)), QStringLiteral("C"));
        EXPECT_EQ(Status(id), QStringLiteral("C"));
        EXPECT_EQ(Valor(QStringLiteral("select max(astatus) || min(astatus) from notas_items where nota_id = %1").arg(id)),
                  QStringLiteral("CC"));
        EXPECT_EQ(Form().Dados().FieldByName(QStringLiteral("ASTATUS")).AsString(), QStringLiteral("C"));
    }
    // Each note's payable comes back to the supplier's account.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) || ':' || sum(valor) from historicocontas where conta_id = 70")),
              QStringLiteral("3:-60.00"));
    EXPECT_EQ(Valor(QStringLiteral("select min(descricao) from historicocontas where conta_id = 70")),
              QString::fromUtf8("CRD. REF CANC NF/CF/RM Nº 123"));
    // The note without stock movement says so in the audit log; every one says it was cancelled.
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from log_sys where tipo = '06' and observacoes starting with 'NF "
                                   "Cancelada S/ MOV ESTOQ: '")),
              QStringLiteral("1"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from log_sys where tipo = '06' and observacoes starting with 'NF "
                                   "Entrada Cancelada: '")),
              QStringLiteral("3"));
}

TEST_F(CancelamentoNotaTeste, MercadoriaAguardandoPrecoELiberadaAntesDeSair) {
    Executar(QStringLiteral("update produtos_estoque set nestoqbloq = 2 where acodproduto = '0010' and setor_id = 1"));
    Executar(QStringLiteral("update produtos set nestoqbloq = 2 where acodproduto = '0010'"));
    const int id = NovaNota({{QStringLiteral("ag_marc_preco"), QStringLiteral("T")}});
    ASSERT_EQ(Cancelar(id), QStringLiteral("<nada>"));
    EXPECT_EQ(Valor(QStringLiteral("select cast(nestoqbloq as integer) from produtos_estoque where acodproduto = '0010' "
                                   "and setor_id = 1")),
              QStringLiteral("0"));
    EXPECT_EQ(Movimentos(id), QStringLiteral("1:-2:CANC NF 123/1 MOD 01"));
}

TEST_F(CancelamentoNotaTeste, ComissaoDeMenosDeUmCentavoNaoEEstornada) {
    Parametro(QStringLiteral("registrar_comissoes = 'T'"));
    ContaDoVendedor("C");
    const struct {
        double Comissao;
        const char* Historico;
    } casos[] = {{0.005, ""}, {0.01, "D:-0,01:CANC COMISSAO PV0000000000 CLIENTE: 000040 - JOSE DA SILVA"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Comissao);
        Executar(QStringLiteral("delete from historicocontas"));
        const int id = NovaNota({{QStringLiteral("tipo"), QStringLiteral("S")},
                                 {QStringLiteral("acodvendedor"), 5},
                                 {QStringLiteral("nvalorcomissao"), c.Comissao}});
        ASSERT_EQ(Cancelar(id), QStringLiteral("<nada>"));
        EXPECT_EQ(Linhas(QStringLiteral("select operacao, valor, descricao from historicocontas where conta_id = 50")),
                  QString::fromUtf8(c.Historico));
        // An outbound note's goods come back from the customer.
        EXPECT_EQ(Movimentos(id), QStringLiteral("1:2:CAN NF 123 SERIE 1 MOD 01 PED 000000"));
    }
}

TEST_F(CancelamentoNotaTeste, ContaDeDebitoDoVendedorImpedeOCancelamentoInteiro) {
    Parametro(QStringLiteral("registrar_comissoes = 'T'"));
    ContaDoVendedor("D");
    const int id = NovaNota({{QStringLiteral("tipo"), QStringLiteral("S")},
                             {QStringLiteral("acodvendedor"), 5},
                             {QStringLiteral("nvalorcomissao"), 3.0}});
    EXPECT_EQ(Cancelar(id), QString::fromUtf8("O tipo de conta do vendedor deveria ser 'Crédito'"));
    EXPECT_EQ(Status(id), QStringLiteral("E"));
    EXPECT_EQ(Movimentos(id), QString());
}

// A title paid, wholly or in part, stops the cancellation before anything
// changes: the payment stays recorded and nobody's account is debited.
TEST_F(CancelamentoNotaTeste, TituloPagoImpedeOCancelamentoInteiro) {
    Executar(QStringLiteral("insert into contas (id, nome, numero, saldo, tipo, acodempresa, cliente_id, "
                            "permite_saldo_negat) values (60, 'CLIENTE 40', '60', 0, 'C', '1', 40, 'T')"));
    Executar(QStringLiteral("insert into contas (id, nome, numero, saldo, tipo, acodempresa, fornecedor_id, "
                            "permite_saldo_negat) values (70, 'FORNECEDOR 7', '70', 0, 'C', '1', 7, 'T')"));
    const struct {
        const char* Caso;
        const char* Tipo;       // of the note
        const char* Documento;  // of its titles A and B
        const char* StatusB;    // of its second title
        double PagoB;           // paid of its second title
        const char* Mensagem;
    } casos[] = {
        {"receber baixado", "S", "501", "B", 10, "O(s) título(s) 501/B desta nota já foi(ram) pago(s): estorne o "
                                                 "pagamento antes de cancelar."},
        {"receber pago em parte", "S", "502", "A", 4, "O(s) título(s) 502/B desta nota já foi(ram) pago(s): estorne o "
                                                      "pagamento antes de cancelar."},
        {"pagar baixado", "E", "503", "B", 10, "O(s) título(s) 503/B desta nota já foi(ram) pago(s): estorne o "
                                               "pagamento antes de cancelar."},
    };
    int titulo = 900;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        const bool saida = QByteArray(c.Tipo) == "S";
        const int id = NovaNota({{QStringLiteral("tipo"), QLatin1String(c.Tipo)}});
        for (const char* parcela : {"A", "B"}) {
            const bool segunda = QByteArray(parcela) == "B";
            Executar(saida ? QStringLiteral("insert into contasreceber (id, documento, desdobramento, cliente_id, "
                                            "venda_id, valor_nominal, valor_pago, status, acodempresa) values (:id, "
                                            ":d, :p, 40, :n, 10, :pago, :s, '1')")
                           : QStringLiteral("insert into contaspagar (id, documento, desdobramento, fornecedor_id, "
                                            "nota_id, valor_nominal, valor_pago, status, acodempresa) values (:id, "
                                            ":d, :p, 7, :n, 10, :pago, :s, '1')"),
                     {{QStringLiteral("id"), ++titulo},
                      {QStringLiteral("d"), QLatin1String(c.Documento)},
                      {QStringLiteral("p"), QLatin1String(parcela)},
                      {QStringLiteral("n"), id},
                      {QStringLiteral("pago"), segunda ? c.PagoB : 0.0},
                      {QStringLiteral("s"), segunda ? QLatin1String(c.StatusB) : QLatin1String("A")}});
        }
        EXPECT_EQ(Cancelar(id), QString::fromUtf8(c.Mensagem));
        EXPECT_EQ(Status(id), QStringLiteral("E"));
        EXPECT_EQ(Movimentos(id), QString());
        EXPECT_EQ(Valor((saida ? QStringLiteral("select list(status, '') from (select status from contasreceber where "
                                                "venda_id = %1 order by id)")
                               : QStringLiteral("select list(status, '') from (select status from contaspagar where "
                                                "nota_id = %1 order by id)"))
                            .arg(id)),
                  QLatin1String("A") + QLatin1String(c.StatusB));
    }
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from historicocontas")), QStringLiteral("0"));
}

// Company 2's paid title naming the same note id is not this note's: company
// 1's cancellation goes ahead, cancels its own open title and leaves company
// 2's as it was.
TEST_F(CancelamentoNotaTeste, TituloPagoDeOutraEmpresaNaoImpedeOCancelamento) {
    Executar(QStringLiteral("insert into contas (id, nome, numero, saldo, tipo, acodempresa, cliente_id, "
                            "permite_saldo_negat) values (60, 'CLIENTE 40', '60', 0, 'C', '1', 40, 'T')"));
    Executar(QStringLiteral("insert into contas (id, nome, numero, saldo, tipo, acodempresa, fornecedor_id, "
                            "permite_saldo_negat) values (70, 'FORNECEDOR 7', '70', 0, 'C', '1', 7, 'T')"));
    int titulo = 950;
    for (const char* tipo : {"S", "E"}) {
        SCOPED_TRACE(tipo);
        const bool saida = QByteArray(tipo) == "S";
        // The entry a simple one, which moves no stock: the sale's return
        // to stock has already started the product's stock today.
        const int id = NovaNota(saida ? QVariantMap{{QStringLiteral("tipo"), QStringLiteral("S")}}
                                      : QVariantMap{{QStringLiteral("tipo"), QStringLiteral("E")},
                                                    {QStringLiteral("tipo_nota_id"), 10}});
        const QString tabela = saida ? QStringLiteral("contasreceber") : QStringLiteral("contaspagar");
        for (const char* empresa : {"1", "2"}) {
            const bool outra = QByteArray(empresa) == "2";
            Executar(saida ? QStringLiteral("insert into contasreceber (id, documento, desdobramento, cliente_id, "
                                            "venda_id, valor_nominal, valor_pago, status, acodempresa) values (:id, "
                                            "'123', 'A', 40, :n, 10, :pago, :s, :e)")
                           : QStringLiteral("insert into contaspagar (id, documento, desdobramento, fornecedor_id, "
                                            "nota_id, valor_nominal, valor_pago, status, acodempresa) values (:id, "
                                            "'123', 'A', 7, :n, 10, :pago, :s, :e)"),
                     {{QStringLiteral("id"), ++titulo},
                      {QStringLiteral("n"), id},
                      {QStringLiteral("pago"), outra ? 10.0 : 0.0},
                      {QStringLiteral("s"), outra ? QStringLiteral("B") : QStringLiteral("A")},
                      {QStringLiteral("e"), QLatin1String(empresa)}});
        }
        EXPECT_EQ(Cancelar(id), QStringLiteral("<nada>"));
        EXPECT_EQ(Status(id), QStringLiteral("C"));
        EXPECT_EQ(Valor(QStringLiteral("select list(trim(acodempresa) || status || cast(valor_pago as integer), ' ') "
                                       "from (select acodempresa, status, valor_pago from %1 where %2 = %3 order by "
                                       "acodempresa)")
                            .arg(tabela, saida ? QStringLiteral("venda_id") : QStringLiteral("nota_id"))
                            .arg(id)),
                  QStringLiteral("1C0 2B10"));
    }
}

TEST_F(CancelamentoNotaTeste, RMAVoltaUmaEtapaEmOutraSituacaoRecusa) {
    const int id = NovaNota();
    Executar(QStringLiteral("insert into rma (id, numero, status, nota_entrada_id) values (1, 901, 2, :n)"),
             {{QStringLiteral("n"), id}});
    ASSERT_EQ(Cancelar(id), QStringLiteral("<nada>"));
    EXPECT_EQ(Linhas(QStringLiteral("select r.status, coalesce(r.nota_entrada_id, 0), h.status, h.descricao from rma r "
                                    "join rma_hist h on (h.rma_id = r.id)")),
              QStringLiteral("1:0:1:NOTA DE ENTRADA DE MERCADORIA CANCELADA: 123"));
    const int outra = NovaNota();
    Executar(QStringLiteral("insert into rma (id, numero, status, nota_entrada_id) values (2, 902, 3, :n)"),
             {{QStringLiteral("n"), outra}});
    EXPECT_NE(Cancelar(outra), QStringLiteral("<nada>"));
    EXPECT_EQ(Status(outra), QStringLiteral("E"));
}

TEST_F(CancelamentoNotaTeste, PerguntaRespondidaNaoNadaMuda) {
    const int id = NovaNota();
    Respostas = {IDNO};
    EXPECT_EQ(Cancelar(id), QStringLiteral("<nada>"));
    EXPECT_EQ(Status(id), QStringLiteral("E"));
    EXPECT_TRUE(Mensagens.last().startsWith(QString::fromUtf8("Cancelamento de NF|ATENÇÃO! Se você continuar")));
}

TEST_F(CancelamentoNotaTeste, SoNotaCanceladaSemConhecimentoEExcluida) {
    Executar(QStringLiteral("update usuarios set lsupervisor = 'T' where acodusuario = 1"));
    Logar(1);
    NovoFornecedor(2, QStringLiteral("TRANSPORTES DOIS"), {{QStringLiteral("atipocadastro"), QStringLiteral("T")}});
    const int emFrete = NovaNota({{QStringLiteral("astatus"), QStringLiteral("C")}});
    Executar(QStringLiteral("insert into conhecimento_transp (id, documento, transportadora_id, modelo) values (1, "
                            "'004512', 2, '08')"));
    Executar(QStringLiteral("insert into conhecimento_transp_items (id, conhecimento_transp_id, nota_id) values (1, 1, :n)"),
             {{QStringLiteral("n"), emFrete}});
    const struct {
        const char* Caso;
        int Nota;
        const char* Erro;
        const char* Restam;  // rows of the note left: header and items
    } casos[] = {
        {"regular", NovaNota(), "Não é possível excluir uma nota que não esteja cancelada.", "1:1"},
        {"NF-e emitida", NovaNota({{QStringLiteral("astatus"), QStringLiteral("C")}, {QStringLiteral("modelo"), QStringLiteral("55")},
                                   {QStringLiteral("emitida"), QStringLiteral("T")}}),
         "Não é possível excluir uma nota fiscal eletrônica.", "1:1"},
        {"com conhecimento", emFrete, "Operation aborted", "1:1"},
        {"cancelada", NovaNota({{QStringLiteral("astatus"), QStringLiteral("C")}}), "<nada>", "0:0"},
    };
    QStringList perguntas;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Mensagens.clear();
        Respostas = {IDYES, IDNO};  // deletion confirmed; the freight bill not opened
        TfrmNotaGravada& t = Tela(c.Nota);
        EXPECT_EQ(ErroDe([&] { t.ExcluirNota(); }), QString::fromUtf8(c.Erro));
        EXPECT_EQ(Valor(QStringLiteral("select (select count(*) from notas where id = %1) || ':' || (select count(*) "
                                       "from notas_items where nota_id = %1) from rdb$database")
                            .arg(c.Nota)),
                  QLatin1String(c.Restam));
        perguntas << Mensagens;
    }
    EXPECT_TRUE(perguntas.contains(QString::fromUtf8(
        "Excluir Nota Fiscal de Entrada|Atenção: Existe um conhecimento de transporte que referencia esta nota. Exclua-o "
        "e tente novamente.\r\n\r\nDetalhes\r\nModelo: Conhecimento de Transporte Rodoviário de Cargas\r\nNo. "
        "Documento: 004512\r\nTransportador: 00002-TRANSPORTES DOIS\r\n\r\nDeseja visualizar o Conhecimento de "
        "Transporte Rodoviário de Cargas?")))
        << perguntas.join(u'\n').toStdString();
}

TEST_F(CancelamentoNotaTeste, PedidoVoltaAoQueEraAntesDaNota) {
    const struct {
        const char* Caso;
        const char* Tipo;  // of the note
        const char* Pedido;
        const char* Esperado;  // order: status, invoiced, note; then the line served and the last history
    } casos[] = {
        // The purchase first: the sale's return to stock (dated today) starts the product's stock.
        {"compra", "E", "C", "P:F:0:3:PEDIDO DE COMPRA ESTORNADO POR CANCELAMENTO DE NF-ENTRADA"},
        {"venda", "S", "V", "A:F:0:3:NF CANCELADA"},
    };
    int pedido = 70;
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        ++pedido;
        const bool venda = QByteArray(c.Tipo) == "S";
        Executar(QStringLiteral("insert into pedidos (id, numero, tipo, status, status_atend, acodfornecedor, cliente_id, "
                                "acodempresa, formapgto, tipo_frete, dataemissao, lfaturado) values (:id, :id, :t, "
                                ":s, 'T', 7, 40, '1', '01', '1', '2026-12-01', :f)"),
                 {{QStringLiteral("id"), pedido},
                  {QStringLiteral("t"), QLatin1String(c.Pedido)},
                  {QStringLiteral("s"), venda ? QStringLiteral("A") : QStringLiteral("B")},
                  {QStringLiteral("f"), venda ? QStringLiteral("T") : QStringLiteral("F")}});
        NovoItemPedido(pedido, 1, QStringLiteral("0010"), 5, 5);
        const int id = NovaNota({{QStringLiteral("tipo"), QLatin1String(c.Tipo)}, {QStringLiteral("pedido_id"), pedido}});
        // A sale order knows the note that invoiced it.
        if (venda)
            Executar(QStringLiteral("update pedidos set nota_id = :n where id = :p"),
                     {{QStringLiteral("n"), id}, {QStringLiteral("p"), pedido}});
        ASSERT_EQ(Cancelar(id), QStringLiteral("<nada>"));
        EXPECT_EQ(Valor(QStringLiteral("select p.status || ':' || p.lfaturado || ':' || coalesce(p.nota_id, 0) || ':' || "
                                       "cast(i.quant_atend as integer) || ':' || (select first 1 h.observacoes from "
                                       "pedidos_hist h where h.pedido_id = p.id order by h.row_id desc) from pedidos p "
                                       "join itemspedido i on (i.pedido_id = p.id) where p.id = %1")
                            .arg(pedido)),
                  QString::fromUtf8(c.Esperado));
    }
}
