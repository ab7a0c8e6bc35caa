// The cancellation of posted notes: how a note is found (and refused), and
// what the confirmation undoes in one transaction: stock, the order, the
// commissions, the titles with the participant's account, the note itself.
#include "CancelamentoTeste.h"

#include <CustomEdit.h>
#include <QdFotos.h>
#include <dmConnection.h>
#include <fmCanNotasFiscais.h>
#include <uCancelamentoNotasFiscais.h>
#include <uAppCoreExcecoes.h>
#include <uEventos.h>
#include <ztButton.h>

#include <QComboBox>
#include <QLabel>

#include <functional>

namespace tst_fmCanNotasFiscais_impl {

class TCanNotasTeste : public TCancelamentoTeste {
protected:
    TCanNotasTeste() {
        Executar(QStringLiteral("update or insert into tipos_nota (id, atipo, adescricao) values (2, '02', 'COMPRA') "
                                "matching (id)"));
        NovoFornecedor(7, QStringLiteral("DISTRIBUIDORA SETE LTDA"), {{QStringLiteral("afantasia"), QStringLiteral("SETE")}});
        Executar(QStringLiteral("update cliente set aapelido = 'MARIA' where acodcliente = 1"));
        // The station and user the audit lines carry, as the start-up sets them.
        TSysEventLogger::IdEstacao = [] { return 1; };
        TSysEventLogger::CodigoUsuarioLogado = [] { return 8; };
        Tela = TForm::Create<TfrmCanNotasFiscais>();
        Tela->Show();
    }
    ~TCanNotasTeste() override {
        delete Tela;
        TSysEventLogger::IdEstacao = nullptr;
        TSysEventLogger::CodigoUsuarioLogado = nullptr;
    }

    // A posted note: outbound model 01 series 1 number 123 of customer 1 by
    // default, 2 units of "0001" at 50,00 (factor Fator).
    int NovaNota(const QVariantMap& Outros = {}, double Fator = 1) {
        const int id = ++FUltimaNota;
        QVariantMap h{{QStringLiteral("id"), id},
                      {QStringLiteral("acodempresa"), QStringLiteral("1")},
                      {QStringLiteral("tipo"), QStringLiteral("S")},
                      {QStringLiteral("especie"), QStringLiteral("N")},
                      {QStringLiteral("modelo"), QStringLiteral("01")},
                      {QStringLiteral("serie"), QStringLiteral("1")},
                      {QStringLiteral("documento"), 123},
                      {QStringLiteral("dvenda"), QDateTime(QDate(2026, 12, 10), QTime(10, 0))},
                      {QStringLiteral("dentsaid"), QDateTime(QDate(2026, 12, 11), QTime(9, 0))},
                      {QStringLiteral("astatus"), QStringLiteral("E")},
                      {QStringLiteral("tipo_nota_id"), 1},
                      {QStringLiteral("acodcliente"), 1},
                      {QStringLiteral("valor_contabil"), 100},
                      {QStringLiteral("setor_id"), 1},
                      {QStringLiteral("emitida"), QStringLiteral("F")},
                      {QStringLiteral("ag_marc_preco"), QStringLiteral("F")}};
        for (auto it = Outros.cbegin(); it != Outros.cend(); ++it) h.insert(it.key(), *it);
        QList<std::pair<QString, QVariant>> colunas;
        for (auto it = h.cbegin(); it != h.cend(); ++it) colunas.append({it.key(), *it});
        NovaLinha(QStringLiteral("notas"), colunas, {});
        NovaLinhaNota(id * 10, id, 1, QStringLiteral("0001"),
                      {{QStringLiteral("nqtde"), 2},
                       {QStringLiteral("npreco"), 50},
                       {QStringLiteral("nsubtotal"), 100},
                       {QStringLiteral("nunid_trans"), Fator},
                       {QStringLiteral("astatus"), QStringLiteral("E")},
                       {QStringLiteral("acodempresa"), QStringLiteral("1")}});
        return id;
    }
    void Digitar(const char* Tipo, int Modelo, const QString& Documento, const QString& CpfCnpj = QString()) {
        Tela->cboTipo->setCurrentIndex(QLatin1String(Tipo) == u"E" ? 0 : 1);
        Tela->cboModelo->setCurrentIndex(Modelo);
        Tela->edtSerie->setText(QStringLiteral("1"));
        Tela->edtDocumento->setText(Documento);
        Tela->edtCpfCnpj->setText(CpfCnpj);
    }
    // "&Abrir" then "Confimar" answered Yes; the error or "<nada>".
    QString Cancelar(int Respostas = 1) {
        QdTeste::TCaixasRoteirizadas caixas;
        for (int i = 0; i < Respostas; ++i) caixas.Responder(IDYES);
        QString erro = Erro<Exception>([&] {
            Tela->btnAbrirClick();
            Tela->btnConfirmarClick();
        });
        Caixas = caixas.Caixas();
        return erro;
    }
    QString Estoque() {
        return Valor(QStringLiteral("select cast(nestoqatual as integer) from produtos_estoque where acodproduto = "
                                    "'0001' and setor_id = 1"));
    }
    QString Status(int Id) { return Valor(QStringLiteral("select astatus from notas where id = %1").arg(Id)); }
    void Conta(int Id, const char* Coluna, int Participante) {
        Executar(QStringLiteral("insert into contas (id, nome, numero, saldo, tipo, acodempresa, permite_saldo_negat, "
                                "%1) values (:id, 'CONTA', :id, 0, 'C', '1', 'T', :p)")
                     .arg(QLatin1String(Coluna)),
                 {{QStringLiteral("id"), Id}, {QStringLiteral("p"), Participante}});
    }

    QPointer<TfrmCanNotasFiscais> Tela;
    QList<QdTeste::TCaixa> Caixas;
    int FUltimaNota = 800;
};

TEST_F(TCanNotasTeste, ASaleWithAnOrderIsUndoneWhole) {
    PedidoFaturado(801, "C", 5);
    // 2 of its 5 units were invoiced by this note.
    const int id = NovaNota({{QStringLiteral("pedido_id"), 700}, {QStringLiteral("acodvendedor"), 10},
                             {QStringLiteral("nvalorcomissao"), 2}});
    Conta(90, "cliente_id", 1);
    for (const char* doc : {"123-1", "123-2"})
        Executar(QStringLiteral("insert into contasreceber (documento, tipo_doc, cliente_id, data_emissao, data_vencto, "
                                "status, valor_nominal, acodempresa, venda_id) values (:d, 'D', 1, current_timestamp, "
                                "current_timestamp, 'A', 50, '1', :v)"),
                 {{QStringLiteral("d"), QLatin1String(doc)}, {QStringLiteral("v"), id}});
    Digitar("S", 1, QStringLiteral("123"));
    EXPECT_FALSE(Tela->btnConfirmar->isEnabled());
    EXPECT_EQ(Cancelar(), QStringLiteral("<nada>"));

    EXPECT_EQ(Status(id), QStringLiteral("C"));
    EXPECT_EQ(Valor(QStringLiteral("select min(astatus) from notas_items where nota_id = %1").arg(id)), QStringLiteral("C"));
    EXPECT_EQ(Linhas(QStringLiteral("select cast(nqtdemov as integer), aobservacao from movestoq where anumnota = '%1'")
                         .arg(id)),
              QStringLiteral("2:CAN NF 123 SERIE 1 MOD 01 PED 000700"));
    // The order: not invoiced, 3 of its 5 units still attended, its reservation made again.
    EXPECT_EQ(Valor(QStringLiteral("select lfaturado || coalesce(nota_id, 0) from pedidos where id = 700")),
              QStringLiteral("F0"));
    EXPECT_EQ(Valor(QStringLiteral("select cast(quant_atend as integer) from itemspedido where pedido_id = 700")),
              QStringLiteral("3"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from estoq_reserv where pedido_id = 700")), QStringLiteral("1"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from contasreceber where venda_id = %1 and status = 'C'").arg(id)),
              QStringLiteral("2"));
    EXPECT_EQ(Linhas(QStringLiteral("select valor, descricao from historicocontas where conta_id in (90, 610) order "
                                    "by conta_id")),
              QString::fromUtf8("-100:CRD. REF CANC NF/CF/RM Nº 123;-2:CANC COMISSAO PV0000000700 CLIENTE: 000001 - "
                                "MARIA DA SILVA"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from log_sys where tipo = '06' and observacoes starting with 'NF "
                                   "Saida Cancelada: N° 123  Emissão: '")),
              QStringLiteral("1"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from notas_hist where observacoes = 'NOTA CANCELADA VIA "
                                   "CANCELAMENTO DE NOTAS FISCAIS'")),
              QStringLiteral("1"));
    EXPECT_EQ(Caixas.last().Texto, QStringLiteral("Nota cancelada com sucesso!"));
    EXPECT_FALSE(Tela->btnConfirmar->isEnabled());
}

TEST_F(TCanNotasTeste, AnInboundPurchaseLeavesOnItsEntryDateInStockUnits) {
    const int id = NovaNota({{QStringLiteral("tipo"), QStringLiteral("E")},
                             {QStringLiteral("tipo_nota_id"), 2},
                             {QStringLiteral("acodcliente"), QVariant()},
                             {QStringLiteral("acodfornecedor"), 7},
                             {QStringLiteral("acgc"), QStringLiteral("11222333000181")}},
                            12);
    Conta(91, "fornecedor_id", 7);
    Executar(QStringLiteral("insert into contaspagar (id, documento, desdobramento, fornecedor_id, nota_id, "
                            "valor_nominal, status, acodempresa) values (1, '123', 'A', 7, :n, 100, 'A', '1')"),
             {{QStringLiteral("n"), id}});
    Digitar("E", 1, QStringLiteral("123"), QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(Cancelar(), QStringLiteral("<nada>"));
    EXPECT_EQ(Linhas(QStringLiteral("select cast(nqtdemov as integer), cast(dimplantacao as date), aobservacao from "
                                    "movestoq where anumnota = '%1'")
                         .arg(id)),
              QStringLiteral("-24:11/12/2026:CANC NF 123/1 MOD 01"));
    EXPECT_EQ(Estoque(), QStringLiteral("976"));
    EXPECT_EQ(Valor(QStringLiteral("select status from contaspagar where id = 1")), QStringLiteral("C"));
    EXPECT_EQ(Linhas(QStringLiteral("select valor from historicocontas where conta_id = 91")), QStringLiteral("-100"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from log_sys where observacoes starting with 'NF Entrada "
                                   "Cancelada: N° 123  Emissão: '")),
              QStringLiteral("1"));
}

TEST_F(TCanNotasTeste, WhatIsRefusedChangesNothing) {
    const int nfe = NovaNota({{QStringLiteral("modelo"), QStringLiteral("55")},
                              {QStringLiteral("documento"), 555},
                              {QStringLiteral("emitida"), QStringLiteral("T")}});
    NovaNota({{QStringLiteral("documento"), 321}, {QStringLiteral("astatus"), QStringLiteral("C")}});
    const struct {
        const char* Caso;
        const char* Tipo;
        int Modelo;
        const char* Documento;
        const char* CpfCnpj;
        const char* Erro;
        const char* Aviso;  // the box after a good opening
    } casos[] = {
        {"no CPF/CNPJ", "E", 1, "123", "", "Erro: CPF/CNPJ do participante não foi informado.", ""},
        {"bad CNPJ", "E", 1, "123", "11.222.333/0001-82", "CNPJ inválido", ""},
        {"bad CPF", "E", 1, "123", "123.456.789-00", "CPF inválido", ""},
        {"already cancelled", "S", 1, "321", "", "Esta nota já foi cancelada", ""},
        {"unknown", "S", 1, "999", "", "Nota não cadastrada.", ""},
        {"NF-e issued here", "S", 3, "555", "", "<nada>", "Não é possível cancelar esse tipo de documento por esta opção"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.Caso);
        Digitar(c.Tipo, c.Modelo, QLatin1String(c.Documento), QLatin1String(c.CpfCnpj));
        EXPECT_EQ(Cancelar(0), QString::fromUtf8(c.Erro));
        EXPECT_EQ(Tela->btnConfirmar->isEnabled(), *c.Aviso != 0);
        if (*c.Aviso) {
            ASSERT_FALSE(Caixas.isEmpty());
            EXPECT_EQ(Caixas.last().Texto, QString::fromUtf8(c.Aviso));
        }
    }
    EXPECT_EQ(Status(nfe), QStringLiteral("E"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from movestoq where anumnota is not null")), QStringLiteral("0"));
}

// A paid title stops the whole cancellation: the payment stays recorded, the
// open title stays open, the stock and the customer's account are untouched.
TEST_F(TCanNotasTeste, APaidTitleRefusesEverything) {
    const int id = NovaNota();
    Conta(90, "cliente_id", 1);
    const struct {
        const char* Documento;
        const char* Status;
        int Pago;
    } titulos[] = {{"123-1", "A", 0}, {"123-2", "B", 50}};
    for (const auto& t : titulos)
        Executar(QStringLiteral("insert into contasreceber (documento, tipo_doc, cliente_id, data_emissao, data_vencto, "
                                "status, valor_nominal, valor_pago, acodempresa, venda_id) values (:d, 'D', 1, "
                                "current_timestamp, current_timestamp, :s, 50, :p, '1', :v)"),
                 {{QStringLiteral("d"), QLatin1String(t.Documento)},
                  {QStringLiteral("s"), QLatin1String(t.Status)},
                  {QStringLiteral("p"), t.Pago},
                  {QStringLiteral("v"), id}});
    Digitar("S", 1, QStringLiteral("123"));
    EXPECT_EQ(Cancelar(), QString::fromUtf8("O(s) título(s) 123-2 desta nota já foi(ram) pago(s): estorne o pagamento "
                                            "antes de cancelar."));
    EXPECT_EQ(Status(id), QStringLiteral("E"));
    EXPECT_EQ(Estoque(), QStringLiteral("1000"));
    EXPECT_EQ(Valor(QStringLiteral("select list(status || valor_pago, ' ') from (select * from contasreceber where "
                                   "venda_id = %1 order by documento)")
                        .arg(id)),
              QStringLiteral("A0.00 B50.00"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from historicocontas where conta_id = 90")), QStringLiteral("0"));
}

// A seller without an account stops the whole cancellation, stock included.
TEST_F(TCanNotasTeste, ASellerWithoutAnAccountRefusesEverything) {
    Parametro(QStringLiteral("registrar_comissoes = 'T'"));
    NovoVendedor(11, "V");
    const int id = NovaNota({{QStringLiteral("acodvendedor"), 11}, {QStringLiteral("nvalorcomissao"), 2}});
    Digitar("S", 1, QStringLiteral("123"));
    EXPECT_EQ(Cancelar(), QString::fromUtf8("Não foi possível registrar a comissão do vendedor 11 porque a conta não "
                                            "foi encontrada.\r\nCrie uma Conta do tipo Crédito p/ o Vendedor e tente "
                                            "novamente"));
    EXPECT_EQ(Status(id), QStringLiteral("E"));
    EXPECT_EQ(Estoque(), QStringLiteral("1000"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from log_sys")), QStringLiteral("0"));
}

// Two regular notes of one identity: the warning, then the first opens. With
// no open receivable the missing account is logged and the rest goes on.
TEST_F(TCanNotasTeste, DuplicatesAreWarnedAndNoTitlesIsLogged) {
    const int primeira = NovaNota();
    const int segunda = NovaNota();
    Digitar("S", 1, QStringLiteral("123"));
    {
        QdTeste::TCaixasRoteirizadas caixas;
        Tela->btnAbrirClick();
    }
    EXPECT_EQ(Tela->Nota().FieldByName(QStringLiteral("id")).AsInteger(), primeira);
    EXPECT_EQ(Tela->Itens().RecordCount(), 1);
    EXPECT_TRUE(Tela->lblNota->text().contains(QStringLiteral("Situação: EMITIDA"))) << Tela->lblNota->text().toStdString();
    EXPECT_TRUE(Tela->lblNota->text().contains(QStringLiteral("Valor: R$ 100,00")));
    FotografarWidget(*Tela, QStringLiteral("CanNotasFiscais"));
    EXPECT_EQ(Cancelar(), QStringLiteral("<nada>"));
    ASSERT_GE(Caixas.size(), 2);
    EXPECT_EQ(Caixas[0].Texto, QStringLiteral("Atenção! Existem 2 documentos com o mesmo numero"));
    EXPECT_EQ(Status(primeira), QStringLiteral("C"));
    EXPECT_EQ(Status(segunda), QStringLiteral("E"));
    EXPECT_EQ(Valor(QStringLiteral("select count(*) from log_sys where tipo = '02' and observacoes = 'Crédito de "
                                   "conta ref. cancelam. de NF/CF/RM não pode ser efetuado porque a conta do cliente não "
                                   "foi localizada'")),
              QStringLiteral("1"));

    // The cancelled one now stands in the way of the other.
    Digitar("S", 1, QStringLiteral("123"));
    EXPECT_EQ(Cancelar(0), QStringLiteral("Esta nota já foi cancelada"));
    Tela->btnLimparClick();
    EXPECT_EQ(Tela->Modelo(), QStringLiteral("01"));
    EXPECT_TRUE(Tela->edtSerie->text().isEmpty());
}

// The branch numbers its notes as the shop does: its note of the same
// identity, older and regular, is neither opened nor counted as a duplicate,
// and its cancelled one does not stand in the way of ours.
TEST_F(TCanNotasTeste, TheOtherCompanysNoteOfTheSameNumberIsLeftAlone) {
    const int filial = NovaNota({{QStringLiteral("acodempresa"), QStringLiteral("2")}});
    NovaNota({{QStringLiteral("acodempresa"), QStringLiteral("2")}, {QStringLiteral("documento"), 321},
              {QStringLiteral("astatus"), QStringLiteral("C")}});
    const int nossa = NovaNota();
    const int nossa321 = NovaNota({{QStringLiteral("documento"), 321}});
    Digitar("S", 1, QStringLiteral("123"));
    EXPECT_EQ(Cancelar(), QStringLiteral("<nada>"));
    for (const QdTeste::TCaixa& c : Caixas)
        EXPECT_FALSE(c.Texto.startsWith(QString::fromUtf8("Atenção! Existem"))) << c.Texto.toStdString();
    EXPECT_EQ(Status(nossa), QStringLiteral("C"));
    EXPECT_EQ(Status(filial), QStringLiteral("E"));
    Digitar("S", 1, QStringLiteral("321"));
    EXPECT_EQ(Cancelar(), QStringLiteral("<nada>"));
    EXPECT_EQ(Status(nossa321), QStringLiteral("C"));
}

// The cancellation's rules, called as a batch or another screen would call
// them: another company's note is refused even with the right, and a user
// without the right is refused his own company's; the note, its titles and
// the customer's account are left as they were.
TEST_F(TCanNotasTeste, TheRulesAskTheRightAndTheNotesCompany) {
    const int filial = NovaNota({{QStringLiteral("acodempresa"), QStringLiteral("2")}});
    const int nossa = NovaNota({{QStringLiteral("documento"), 124}});
    Conta(90, "cliente_id", 1);
    for (const auto& [nota, empresa] : {std::pair{filial, "2"}, std::pair{nossa, "1"}})
        Executar(QStringLiteral("insert into contasreceber (documento, tipo_doc, cliente_id, data_emissao, data_vencto, "
                                "status, valor_nominal, acodempresa, venda_id) values ('X', 'D', 1, current_timestamp, "
                                "current_timestamp, 'A', 50, :e, :v)"),
                 {{QStringLiteral("e"), QLatin1String(empresa)}, {QStringLiteral("v"), nota}});
    NovoUsuario(9, QStringLiteral("BALCAO"));
    const struct {
        const char* Caso;
        int Usuario;
        int Nota;
        const char* Recusa;
    } casos[] = {
        {"another company's note, with the right", 8, filial, "A nota nº 123 pertence a outra empresa"},
        {"own note, without the right", 9, nossa, "Acesso negado"},
    };
    const QString estado = QStringLiteral(
        "select list(n.id || n.astatus, ',') || '|' || (select list(c.venda_id || c.status, ',') from contasreceber c) "
        "|| '|' || (select list(saldo) from contas) || '|' || (select count(*) from historicocontas) from notas n");
    for (const auto& c : casos) {
        Logar(c.Usuario);
        const QString antes = Valor(estado);
        const std::pair<const char*, std::function<void(TDBContext)>> passos[] = {
            {"marked cancelled", [&](TDBContext Ctx) { TCancelamentoNotasFiscais::MarcarCancelada(c.Nota, Ctx); }},
            {"titles cancelled", [&](TDBContext Ctx) { TCancelamentoNotasFiscais::CancelarTitulos(c.Nota, 1, Ctx); }},
        };
        for (const auto& [passo, chamar] : passos) {
            SCOPED_TRACE(QStringLiteral("%1: %2").arg(QLatin1String(c.Caso), QLatin1String(passo)).toStdString());
            IConnectionSessionPtr sessao = Connection->NovaSessao();
            sessao->StartTransaction();
            QString recusa;
            try {
                chamar(sessao->Contexto());
                sessao->Commit();
            } catch (const Exception& e) {
                recusa = e.Message();
                sessao->Rollback();
            }
            EXPECT_TRUE(recusa.startsWith(QString::fromUtf8(c.Recusa))) << recusa.toStdString();
            EXPECT_EQ(Valor(estado), antes);
        }
    }
}

}  // namespace tst_fmCanNotasFiscais_impl
