#include "dmConAvanSolicitacoesComprasModel.h"

#include "dmSolicitacoesCompras.h"
#include "uCompras.h"
#include "uConsultasCompras.h"

#include <DateUtils.h>
#include <Math.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConfig.h>
#include <dmConnection.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <uAppCore.h>

#include <QScopeGuard>

namespace dmConAvanSolicitacoesComprasModel_impl {

using uCompras::Tx;

const char* const CamposSolicitacoes =
    "sc.*, "
    "case sc.status when 'A' then 'Aberta' when 'C' then 'Cancelada' when 'P' then 'Em processo' "
    "when 'F' then 'Finalizada' end desc_status, "
    "case sc.status_aprov when 'P' then 'Pendente' when 'R' then 'Recusada' when 'A' then 'Aprovada' end "
    "desc_status_aprov, "
    "case sc.tipo when 'R' then 'Rotineira' when 'E' then 'Emergencial' when 'N' then 'Nova' end desc_tipo, "
    "case sc.origem when 'L' then 'Livre' when 'R' then 'Ordem de serviço' when 'P' then 'Pedido (DAV)' "
    "when 'V' then 'Pedido (Pré-Venda)' end desc_origem, "
    "u.anomeusuario nome_usuario, ped_os.numero num_ped_os, pc.numero num_pedido_compra, "
    "coalesce(p.nestoquemin, 0) nestoquemin, coalesce(p.nestoquemax, 0) nestoquemax, "
    "coalesce(p.npontoressup, 0) npontoressup, coalesce(pe.nestoqatual, 0) nestoqatual, p.nprecocompra, "
    "p.venda_frac, p.marca_id, m.descricao descr_marca, p.aclasse grupo_id, cl.adescricao descr_grupo, mv.media, "
    "cast(0 as numeric(18, 2)) vr_estimado_cpr";

// The stock and the sales figures are the current company's: without the
// company a product stocked by two companies listed its request twice.
const char* const TabelasSolicitacoes =
    "solicitacoes_compras sc "
    "left join usuarios u on (sc.usuario_id = u.acodusuario) "
    "left join pedidos ped_dav on (sc.pedido_id = ped_dav.id and ped_dav.tipo = 'V') "
    "left join pedidos ped_pv on (sc.pedido_id = ped_pv.id and ped_pv.tipo = 'P') "
    "left join pedidos ped_os on (sc.pedido_id = ped_os.id and ped_os.tipo = 'R') "
    "left join itemspedido_solicitacoes ips on (sc.id = ips.solicitacao_compra_id and "
    "sc.codigo_produto = ips.acodproduto) "
    "left join pedidos pc on (ips.pedido_id = pc.id) "
    "left join produtos p on (sc.codigo_produto = p.acodproduto and p.acodempresa = sc.acodempresa) "
    "left join marcas m on (p.marca_id = m.id) "
    "left join classes cl on (p.aclasse = cl.acodclasse) "
    "left join tbl_media_vendas_prod mv on (mv.acodempresa = :empresa_media and p.acodproduto = mv.acodproduto) "
    "left join produtos_estoque pe on (p.acodproduto = pe.acodproduto and pe.acodempresa = :empresa_estoque and "
    "pe.setor_id = :setor_estoque)";

// The column each search item looks in (the item "Código" compares its number).
QString ColunaBusca(int Campo) {
    switch (Campo) {
        case TConAvanSolicitacoesComprasModel::cbDescricao: return QStringLiteral("sc.descricao");
        case TConAvanSolicitacoesComprasModel::cbNomeSolicitador: return QStringLiteral("sc.nome_solicitador");
        case TConAvanSolicitacoesComprasModel::cbObservacoes: return QStringLiteral("coalesce(trim(sc.observacoes), '')");
        case TConAvanSolicitacoesComprasModel::cbCodigoProduto: return QStringLiteral("sc.codigo_produto");
        case TConAvanSolicitacoesComprasModel::cbDescricaoProduto: return QStringLiteral("sc.descricao_produto");
        case TConAvanSolicitacoesComprasModel::cbReferenciaProduto: return QStringLiteral("sc.referencia_produto");
        case TConAvanSolicitacoesComprasModel::cbCodBarrasProduto: return QStringLiteral("sc.cod_barras_produto");
        case TConAvanSolicitacoesComprasModel::cbDetalhesProduto:
            return QStringLiteral("coalesce(trim(sc.detalhes_produto), '')");
        default: throw uAppCore::EValidationError(Tx("Erro: O campo de pesquisa informado é inválido."));
    }
}

QString Vazio(const QString& Texto) { return Texto.isEmpty() ? QStringLiteral("Vazio") : Texto; }

}  // namespace dmConAvanSolicitacoesComprasModel_impl

using namespace dmConAvanSolicitacoesComprasModel_impl;

TConAvanSolicitacoesComprasModel::TConAvanSolicitacoesComprasModel(QObject* Owner) : QObject(Owner) {
    setObjectName(QStringLiteral("ConAvanSolicitacoesComprasModel"));
    qryDados.setObjectName(QStringLiteral("qryDados"));
    if (Connection) {
        qryDados.SetDatabase(&Connection->GetDatabase());
        qryDados.SetTransaction(&Connection->GetTransaction());
    }
    qryDados.Campos = QString::fromUtf8(CamposSolicitacoes);
    qryDados.Tabelas = QString::fromLatin1(TabelasSolicitacoes);
    qryDados.Distinto = true;
    qryDados.Ordem = QStringLiteral("sc.codigo, sc.id");
    dspDados.setObjectName(QStringLiteral("dspDados"));
    dspDados.SetOptions(poIncFieldProps);
    cdsDados.setObjectName(QStringLiteral("cdsDados"));
    cdsDados.SetProvider(&dspDados);
    cdsDados.SetPacketRecords(100);
    cdsDados.AfterOpen = [this](TDataSet& D) { cdsDadosAfterOpen(D); };
    Limpar();
}

TConAvanSolicitacoesComprasModel::~TConAvanSolicitacoesComprasModel() { cdsDados.Close(); }

void TConAvanSolicitacoesComprasModel::Limpar() {
    CampoBusca = cbDescricao;
    TextoBusca.clear();
    DhCriacao.reset();
    DhNecessidade.reset();
    DhLimite.reset();
    Tipo = Status = StatusAprov = Origem = QVariant();
    UsuarioId = GrupoId = MarcaId = 0;
    FiltrarOrigemPedido = FiltrarPedidoCompra = false;
    TipoDocOrigem = doOrdemServico;
    ComparadorOrigem = ComparadorPedidoCompra = cmpIgual;
    NumOrigem = NumPedidoCompra = 0;
}

void TConAvanSolicitacoesComprasModel::MontarCondicoes() {
    qryDados.Condicoes.Clear();
    TParams& p = cdsDados.Params();
    p.Clear();
    const QString empresa = CodigoEmpresaAtual();
    p.CreateParam(ftString, QStringLiteral("empresa_media")).SetAsString(empresa);
    p.CreateParam(ftString, QStringLiteral("empresa_estoque")).SetAsString(empresa);
    p.CreateParam(ftInteger, QStringLiteral("setor_estoque"))
        .SetAsInteger(Config && Config->GetPermiteEmissaoRomaneio() ? 1001 : 1);

    const QString texto = TextoBusca.trimmed().toUpper();
    if (!texto.isEmpty()) {
        if (CampoBusca == cbCodigo) {
            bool ok = false;
            const int codigo = texto.toInt(&ok);
            if (!ok) throw uAppCore::EValidationError(Tx("Informe um código de solicitação válido e tente novamente"));
            qryDados.Condicoes.Add(QStringLiteral("sc.codigo = :busca"));
            p.CreateParam(ftInteger, QStringLiteral("busca")).SetAsInteger(codigo);
        } else {
            qryDados.Condicoes.Add(ColunaBusca(CampoBusca) + QStringLiteral(" like :busca"));
            p.CreateParam(ftString, QStringLiteral("busca"))
                .SetAsString(texto.contains(u'%') ? texto : texto + QStringLiteral("%"));
        }
    }
    for (const auto& [periodo, coluna] : {std::pair{DhCriacao, "dh_criacao"}, std::pair{DhNecessidade, "dh_necessidade"},
                                          std::pair{DhLimite, "dh_limite"}})
        if (periodo)
            qryDados.Condicoes.Add(
                CondicaoPeriodo(p, *periodo, QStringLiteral("sc.") + QLatin1String(coluna), QLatin1String(coluna)));
    const struct {
        const QVariant& Lista;
        const char* Coluna;
        const char* Prefixo;
    } listas[] = {{Tipo, "sc.tipo", "tipo"},
                  {Status, "sc.status", "status"},
                  {StatusAprov, "sc.status_aprov", "status_aprov"},
                  {Origem, "sc.origem", "origem"}};
    for (const auto& l : listas) {
        const QString condicao = CondicaoLetras(p, l.Lista, QLatin1String(l.Coluna), QLatin1String(l.Prefixo));
        if (!condicao.isEmpty()) qryDados.Condicoes.Add(condicao);
    }
    if (UsuarioId != 0) {
        qryDados.Condicoes.Add(QStringLiteral("sc.usuario_id = :usuario"));
        p.CreateParam(ftInteger, QStringLiteral("usuario")).SetAsInteger(UsuarioId);
    }
    if (FiltrarOrigemPedido) {
        const char* const colunas[] = {"ped_os.numero", "ped_dav.numero", "ped_pv.numero"};
        if (TipoDocOrigem < doOrdemServico || TipoDocOrigem > doPreVenda)
            throw uAppCore::EValidationError(
                Tx("Erro: O tipo de origem (OS, DAV ou Pré-venda) informado é inválido. Verifique e tente novamente"));
        qryDados.Condicoes.Add(CondicaoNumero(
            p, QLatin1String(colunas[TipoDocOrigem]), ComparadorOrigem, NumOrigem, QStringLiteral("num_origem"),
            Tx("Erro: Informe um número de pedido de origem (OS, DAV ou Pré-venda) válido e tente novamente"),
            Tx("Erro: O tipo de filtro para a ordem de serviço informado é inválido. Verifique e tente novamente")));
    }
    if (FiltrarPedidoCompra)
        qryDados.Condicoes.Add(CondicaoNumero(
            p, QStringLiteral("pc.numero"), ComparadorPedidoCompra, NumPedidoCompra, QStringLiteral("num_pedido_compra"),
            Tx("Erro: Informe um número de pedido de compra válido e tente novamente"),
            Tx("Erro: O tipo de filtro para o pedido de compra informado é inválido. Verifique e tente novamente")));
    if (GrupoId != 0) {
        qryDados.Condicoes.Add(QStringLiteral("p.aclasse = :grupo"));
        p.CreateParam(ftInteger, QStringLiteral("grupo")).SetAsInteger(GrupoId);
    }
    if (MarcaId != 0) {
        qryDados.Condicoes.Add(QStringLiteral("p.marca_id = :marca"));
        p.CreateParam(ftInteger, QStringLiteral("marca")).SetAsInteger(MarcaId);
    }
}

bool TConAvanSolicitacoesComprasModel::Pesquisar() {
    MontarCondicoes();
    qryDados.MontarSQL();
    cdsDados.Close();
    cdsDados.Open();
    return !cdsDados.IsEmpty();
}

void TConAvanSolicitacoesComprasModel::cdsDadosAfterOpen(TDataSet& D) {
    FormatarCampos(D, {{"id", "000000000"},
                       {"codigo", "000000000"},
                       {"usuario_id", "000"},
                       {"num_ped_os", "00000000000"},
                       {"num_pedido_compra", "000000"},
                       {"marca_id", "00000"},
                       {"grupo_id", "00000"},
                       {"nprecocompra", ",0.00"},
                       {"vr_estimado_cpr", ",0.00"},
                       {"dh_criacao", "dd/mm/yyyy"},
                       {"dh_necessidade", "dd/mm/yyyy"},
                       {"dh_limite", "dd/mm/yyyy"}});
    // Only the quantity and the unit are the buyer's to change here.
    for (const auto& f : D.Fields()) {
        const QString nome = f->FieldName().toLower();
        f->SetReadOnly(nome != QLatin1String("qtde") && nome != QLatin1String("unidade_produto"));
    }
    // The estimate follows the quantity as it is typed.
    D.FieldByName(QStringLiteral("vr_estimado_cpr")).OnGetText = [&D](TField&, QString& Texto, bool) {
        const Currency preco = D.FieldByName(QStringLiteral("nprecocompra")).AsCurrency();
        const double qtde = D.FieldByName(QStringLiteral("qtde")).AsFloat();
        Texto = FormatCurr(QStringLiteral(",0.00"), preco * Currency(qtde));
    };
}

void TConAvanSolicitacoesComprasModel::Salvar() {
    TClientDataSet& d = cdsDados;
    if (!d.Active()) return;
    if (d.State() == dsEdit || d.State() == dsInsert) d.Post();
    if (d.ChangeCount() == 0) return;
    const TBookmark atual = d.GetBookmark();
    d.DisableControls();
    const auto fim = qScopeGuard([&] {
        d.GotoBookmark(atual);
        d.EnableControls();
    });
    IConnectionSessionPtr sessao = Connection->NovaSessao(QStringLiteral("read_committed\nrec_version\nnowait"));
    sessao->StartTransaction();
    try {
        for (d.First(); !d.Eof(); d.Next()) {
            if (d.UpdateStatus() != usModified) continue;
            TField& qtde = d.FieldByName(QStringLiteral("qtde"));
            TField& unidade = d.FieldByName(QStringLiteral("unidade_produto"));
            const int id = d.FieldByName(QStringLiteral("id")).AsInteger();
            if (qtde.IsNull() || qtde.AsFloat() <= 0)
                throw uAppCore::EValidationError(
                    Format(Tx("A quantidade a ser comprada não pode ser zero. Código do Produto: %s"),
                           {d.FieldByName(QStringLiteral("codigo_produto")).AsString().trimmed()}));
            const QVariant qtdeAntes = qtde.OldValue(), unidadeAntes = unidade.OldValue();
            // Matched on the values read: a row another station changed is not found.
            const int linhas = uCompras::Executar(
                sessao->Contexto(),
                QStringLiteral("update solicitacoes_compras set qtde = :qtde, unidade_produto = :unidade "
                               "where id = :id and qtde is not distinct from :qtde_antes "
                               "and unidade_produto is not distinct from :unidade_antes"),
                {{"qtde", qtde.Value()},
                 {"unidade", unidade.Value()},
                 {"id", id},
                 {"qtde_antes", qtdeAntes},
                 {"unidade_antes", unidadeAntes}});
            if (linhas == 0)
                throw uAppCore::EValidationError(
                    Format(Tx("A solicitação de compra %s foi alterada ou excluída por outro usuário. Pesquise "
                              "novamente e tente outra vez"),
                           {d.FieldByName(QStringLiteral("codigo")).AsString()}));
            const QString status = d.FieldByName(QStringLiteral("status")).AsString();
            const QString qAntes = uCompras::Texto(qtdeAntes), qDepois = uCompras::Texto(qtde.Value());
            if (qAntes != qDepois)
                TSolicitacoesCompras::GravarHistorico(
                    id, Format(Tx("Quantidade alterada. Valor anterior: %s, atual: %s"), {Vazio(qAntes), Vazio(qDepois)}),
                    sessao->Contexto(), -1, status);
            const QString uAntes = uCompras::Texto(unidadeAntes), uDepois = unidade.AsString().trimmed();
            if (uAntes != uDepois)
                TSolicitacoesCompras::GravarHistorico(
                    id,
                    Format(Tx("Unidade de medida alterada. Valor anterior: %s, atual: %s"), {Vazio(uAntes), Vazio(uDepois)}),
                    sessao->Contexto(), -1, status);
        }
        sessao->Commit();
    } catch (...) {
        sessao->Rollback();
        throw;
    }
    d.MergeChangeLog();
}

QString TConAvanSolicitacoesComprasModel::NomeUsuario(int Codigo) {
    IConsultaPtr q = uCompras::Consulta(TDBContext(), QStringLiteral("select anomeusuario from usuarios "
                                                                     "where acodusuario = :c"),
                                        {{"c", Codigo}});
    q->Open();
    return q->IsEmpty() ? QString() : q->Fields()[0].AsString().trimmed();
}

QString TConAvanSolicitacoesComprasModel::NomeGrupo(int Codigo) {
    IConsultaPtr q = uCompras::Consulta(TDBContext(), QStringLiteral("select adescricao from classes "
                                                                     "where acodclasse = :c"),
                                        {{"c", Codigo}});
    q->Open();
    return q->IsEmpty() ? QString() : q->Fields()[0].AsString().trimmed();
}

QString TConAvanSolicitacoesComprasModel::NomeMarca(int Codigo) {
    IConsultaPtr q = uCompras::Consulta(TDBContext(), QStringLiteral("select descricao from marcas where id = :c"),
                                        {{"c", Codigo}});
    q->Open();
    return q->IsEmpty() ? QString() : q->Fields()[0].AsString().trimmed();
}
