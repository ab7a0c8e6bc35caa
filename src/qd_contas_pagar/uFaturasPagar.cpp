#include "uFaturasPagar.h"

#include <DateUtils.h>
#include <Dinheiro.h>
#include <IB.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <dmUsuarios.h>
#include <uAppCore.h>
#include <uCreditoCliente.h>

namespace uFaturasPagar_impl {

TNotaFatura NotaDaConsulta(IConsulta& Q) {
    TNotaFatura n;
    n.NotaId = Q.FieldByName(QStringLiteral("ID")).AsInteger();
    n.Documento = TFaturaPagar::NumeroFatura(Q.FieldByName(QStringLiteral("DOCUMENTO")).AsInteger());
    n.DVenda = Q.FieldByName(QStringLiteral("DVENDA")).AsDateTime();
    n.ValorContabil = Q.FieldByName(QStringLiteral("VALOR_CONTABIL")).AsCurrency();
    n.NumeroPedido = Q.FieldByName(QStringLiteral("NUMERO")).Value();
    return n;
}

[[noreturn]] void Recusar(const char* Mensagem) { throw uAppCore::EValidationError(QString::fromUtf8(Mensagem)); }

}  // namespace uFaturasPagar_impl

using namespace uFaturasPagar_impl;

TFaturaPagar::TFaturaPagar(IConnectionSession& Sessao) : FSessao(Sessao) { Nova(); }

QString TFaturaPagar::NumeroFatura(int Numero) { return Format(QStringLiteral("%.6d"), {Numero}); }

void TFaturaPagar::Nova() {
    FId = QVariant();
    IniciarCabecalho();
    FornecedorId = QVariant();
    Notas.clear();
    Titulos.clear();
}

bool TFaturaPagar::Carregar(int Numero) {
    Nova();
    IConsultaPtr q = CarregarCabecalho(FSessao, QStringLiteral("P"), NumeroFatura(Numero));
    if (!q) return false;
    FId = q->FieldByName(QStringLiteral("ID")).AsInteger();
    FornecedorId = q->FieldByName(QStringLiteral("CLIENTE_ID")).Value();
    const QVariantMap id{{QStringLiteral("fatura_id"), FId}};
    q = ConsultaFatura(
        FSessao,
        QStringLiteral("select n.id, n.documento, n.dvenda, coalesce(n.valor_contabil, 0) valor_contabil, "
                       "p.numero from faturas_items i inner join notas n on (i.nota_id = n.id) left join "
                       "pedidos p on (n.pedido_id = p.id) where (i.fatura_id = :fatura_id) and (i.tipo = 'N') "
                       "order by n.dvenda, n.documento"),
        id);
    for (q->Open(); !q->Eof(); q->Next()) Notas.push_back(NotaDaConsulta(*q));
    q = ConsultaFatura(
        FSessao,
        QStringLiteral("select i.cr_id, c.documento, c.valor_nominal, c.data_emissao from faturas_items i left "
                       "join contaspagar c on (i.cr_id = c.id) where (i.fatura_id = :fatura_id) and (i.tipo = "
                       "'C') and (i.tipofatura = 'P') order by c.data_emissao, c.documento"),
        id);
    for (q->Open(); !q->Eof(); q->Next()) Titulos.push_back(TituloDaConsulta(*q, "CR_ID"));
    return true;
}

std::vector<TNotaFatura> TFaturaPagar::PesquisarNotas(TDateTime Inicio, TDateTime Fim) const {
    if (VarIsNull(FornecedorId)) Recusar("Escolha um fornecedor para realizar uma pesquisa!");
    return PesquisarNoPeriodo<TNotaFatura>(
        FSessao,
        QStringLiteral("select n.id, n.documento, coalesce(n.valor_contabil, 0) valor_contabil, n.dvenda, p.numero "
                       "from notas n left join pedidos p on (n.pedido_id = p.id) where (n.tipo = 'E') and "
                       "(n.acodfornecedor = :acodfornecedor) and (n.dvenda between :dt_ini and :dt_fin) and "
                       "(n.astatus in ('E', 'T')) and (n.acodempresa = :acodempresa) and (not exists (select 1 from "
                       "faturas_items fi where fi.nota_id = n.id)) order by n.dvenda, n.documento"),
        Inicio, Fim, {{QStringLiteral("acodfornecedor"), FornecedorId}, {QStringLiteral("acodempresa"), AcodEmpresa}},
        NotaDaConsulta);
}

std::optional<TNotaFatura> TFaturaPagar::LocalizarNota(int Numero) const {
    IConsultaPtr q =
        ConsultaFatura(FSessao,
                       QStringLiteral("select first 1 n.id, n.documento, n.dvenda, coalesce(n.valor_contabil, 0) "
                                      "valor_contabil, p.numero from notas n left join pedidos p on (n.pedido_id = "
                                      "p.id) where (n.documento = :documento) and (n.tipo = 'E') and (n.astatus "
                                      "in ('E', 'T')) and (n.acodempresa = :acodempresa) order by n.id"),
                       {{QStringLiteral("documento"), Numero}, {QStringLiteral("acodempresa"), AcodEmpresa}});
    q->Open();
    if (q->Eof()) return std::nullopt;
    return NotaDaConsulta(*q);
}

std::vector<TTituloFatura> TFaturaPagar::PesquisarTitulos(TDateTime Inicio, TDateTime Fim) const {
    if (VarIsNull(FornecedorId)) Recusar("Escolha um fornecedor para realizar uma pesquisa!");
    return PesquisarNoPeriodo<TTituloFatura>(
        FSessao,
        QStringLiteral("select c.id, c.documento, c.valor_nominal, c.data_emissao from contaspagar c where "
                       "(c.fornecedor_id = :cliente_id) and (c.data_emissao between :dt_ini and :dt_fin) and "
                       "(c.status <> 'B') and (c.status <> 'C') and (c.acodempresa = :acodempresa) and (not (c.id in "
                       "(select f.cr_id from faturas_items f where f.tipofatura = 'P' and not f.cr_id is null)))"),
        Inicio, Fim, {{QStringLiteral("cliente_id"), FornecedorId}, {QStringLiteral("acodempresa"), AcodEmpresa}},
        [](IConsulta& Q) { return TituloDaConsulta(Q, "ID"); });
}

Currency TFaturaPagar::CalcularResto() const {
    const Currency titulos = SomaTitulos();
    return ArredondarDinheiroMeioAcima(SomaNotas() - (titulos > Currency() ? titulos : Currency()), 2);
}

void TFaturaPagar::LancarTitulo(const TNovoTituloFatura& T) {
    if (CalcularResto() <= Currency()) Recusar("Não há mais Resto a Pagar.");
    if (T.TipoDoc.trimmed().isEmpty()) Recusar("Antes escolha um Tipo de Documento.");
    if (T.Documento.trimmed().isEmpty()) Recusar("Antes informe o Número do Documento.");
    if (T.Emissao.Value() == 0) Recusar("Antes informe a Data de Emissão.");
    if (T.Vencimento.Value() == 0) Recusar("Antes informa Data de Vencimento.");
    if (T.Valor <= Currency()) Recusar("Antes informe o Valor do Título.");
    if (VarIsNull(FornecedorId)) Recusar("Escolha um fornecedor para realizar uma pesquisa!");
    IConsultaPtr g = ConsultaFatura(FSessao, QStringLiteral("select gen_id(CP_IDGEN, 1) from rdb$database"), {});
    g->Open();
    const int id = g->Fields()[0].AsInteger();
    ConsultaFatura(
        FSessao,
        QStringLiteral("insert into contaspagar (id, documento, tipo_doc, fornecedor_id, data_emissao, data_vencto, "
                       "status, valor_nominal, juros, multa, desconto, valor_pago, situacao, prioridade, "
                       "acodempresa, lenviarconta, valor_original, observacao) values (:id, :documento, :tipo_doc, "
                       ":fornecedor_id, :data_emissao, :data_vencto, 'A', :valor_nominal, 0, 0, 0, 0, 'O', '1', "
                       ":acodempresa, 'F', 0, :observacao)"),
        {{QStringLiteral("id"), id},
         {QStringLiteral("documento"), T.Documento.trimmed().toUpper()},
         {QStringLiteral("tipo_doc"), T.TipoDoc},
         {QStringLiteral("fornecedor_id"), FornecedorId},
         {QStringLiteral("data_emissao"), QVariant::fromValue(T.Emissao)},
         {QStringLiteral("data_vencto"), QVariant::fromValue(T.Vencimento)},
         {QStringLiteral("valor_nominal"), QVariant::fromValue(T.Valor)},
         {QStringLiteral("acodempresa"), AcodEmpresa},
         {QStringLiteral("observacao"), QStringLiteral("Referente a Fatura ") + VarToStr(FId)}})
        ->Execute();
    Titulos.push_back({id, T.Documento.trimmed().toUpper(), T.Emissao, T.Valor});
}

void TFaturaPagar::Gravar(const QString& Numero) {
    ExigirDireitoNomeado(QStringLiteral("LANFATURASPAGA"), &TPermissoes::PodeAcessar);
    // A failed write is rolled back by the caller: the invoice in memory
    // must not look stored then, so that a second try inserts again.
    const QVariant id = FId;
    const QString documento = Documento;
    try {
        GravarCabecalho(Numero);
        GravarItens(FSessao, FId, QStringLiteral("P"), QStringLiteral("N"));
    } catch (...) {
        FId = id;
        Documento = documento;
        throw;
    }
}

void TFaturaPagar::GravarCabecalho(const QString& Numero) {
    bool ok = false;
    const int numero = Numero.trimmed().toInt(&ok);
    // Invoices are found by their six-digit number: one stored as typed, or
    // as 0, could never be loaded again.
    if (!ok || numero <= 0) Recusar("Informe o número da fatura.");
    if (VarIsNull(FornecedorId)) Recusar("Fornecedor não cadastrado");
    IConsultaPtr q =
        ConsultaFatura(FSessao,
                       QStringLiteral("select count(*) from faturas where (documento = :documento) and (tipofatura "
                                      "= 'P') and (id is distinct from :id)"),
                       {{QStringLiteral("documento"), NumeroFatura(numero)}, {QStringLiteral("id"), FId}});
    q->Open();
    if (q->Fields()[0].AsInteger() > 0) Recusar("Já existe uma fatura a pagar com esse número.");
    QVariantMap cabecalho{{QStringLiteral("documento"), NumeroFatura(numero)},
                          {QStringLiteral("cliente_id"), FornecedorId},
                          {QStringLiteral("observacao"), Observacao.left(80).toUpper()},
                          {QStringLiteral("data_emissao"), QVariant::fromValue(DateOf(DataEmissao))},
                          {QStringLiteral("vr_entrada"), QVariant::fromValue(VrEntrada)}};
    if (EhNova()) {
        IConsultaPtr g =
            ConsultaFatura(FSessao, QStringLiteral("select gen_id(FATURA_IDGEN, 1) from rdb$database"), {});
        g->Open();
        FId = g->Fields()[0].AsInteger();
        cabecalho.insert(QStringLiteral("id"), FId);
        cabecalho.insert(QStringLiteral("acodempresa"), AcodEmpresa);
        cabecalho.insert(QStringLiteral("acodusuario"), AcodUsuario);
        ConsultaFatura(
            FSessao,
            QStringLiteral("insert into faturas (id, documento, cliente_id, observacao, data_emissao, acodempresa, "
                           "acodusuario, vr_entrada, tipofatura) values (:id, :documento, :cliente_id, :observacao, "
                           ":data_emissao, :acodempresa, :acodusuario, :vr_entrada, 'P')"),
            cabecalho)
            ->Execute();
    } else {
        cabecalho.insert(QStringLiteral("id"), FId);
        ConsultaFatura(
            FSessao,
            QStringLiteral("update faturas set documento = :documento, cliente_id = :cliente_id, observacao = "
                           ":observacao, data_emissao = :data_emissao, vr_entrada = :vr_entrada, tipofatura = 'P' "
                           "where id = :id"),
            cabecalho)
            ->Execute();
    }
    Documento = NumeroFatura(numero);
}

void TFaturaPagar::Excluir() {
    // Opening the screen is not the right to delete what it shows.
    ExigirDireitoNomeado(QStringLiteral("LANFATURASPAGA"), &TPermissoes::PodeAcessar);
    ExigirDireitoNomeado(QStringLiteral("LANFATURASPAGA"), &TPermissoes::PodeExcluir);
    if (EhNova()) return;
    ConsultaFatura(FSessao, QStringLiteral("delete from faturas where id = :id"), {{QStringLiteral("id"), FId}})
        ->Execute();
    Nova();
}
