#include "uGravacaoNotaSaidaLancada.h"

#include <DBCampos.h>
#include <IBSQL.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConfig.h>
#include <dmConfigEmpresa.h>
#include <dmContas.h>
#include <dmContasReceber.h>
#include <dmProdutos.h>
#include <dmUsuarios.h>
#include <uAppCore.h>
#include <uEmissaoComum.h>
#include <uLoteEstoque.h>

#include <QScopeGuard>

#include <cmath>

namespace uGravacaoNotaSaidaLancada_impl {

// How each column of the header insert is bound.
enum class TLigacao {
    Texto,     // as text
    Inteiro,   // an integer, 0 when empty
    Variante,  // the value, NULL when empty
    Dinheiro,  // an amount, 0 when empty
    Real,      // a floating value, 0 when empty
    Data,      // the date and time, NULL when empty
};

struct TColuna {
    const char* Nome;
    TLigacao Ligacao;
};

// The header insert's columns in their order (id, sub_serie, limpresso,
// data_atual and aobs_adicional are written by the statement itself). The
// courier goes with them: the note keeps who delivered it.
constexpr TColuna ColunasNota[] = {
    {"sestacao", TLigacao::Inteiro},        {"tipo", TLigacao::Texto},
    {"especie", TLigacao::Texto},           {"documento", TLigacao::Texto},
    {"dvenda", TLigacao::Data},             {"ntotal", TLigacao::Dinheiro},
    {"nvalordesc", TLigacao::Dinheiro},     {"ntotdescit", TLigacao::Dinheiro},
    {"aobservacao", TLigacao::Texto},       {"acodcliente", TLigacao::Variante},
    {"anomecliente", TLigacao::Texto},      {"acodvendedor", TLigacao::Variante},
    {"acodusuario", TLigacao::Inteiro},     {"astatus", TLigacao::Texto},
    {"ag_marc_preco", TLigacao::Texto},     {"nvalorcomissao", TLigacao::Dinheiro},
    {"can_cancel", TLigacao::Variante},     {"cfop", TLigacao::Texto},
    {"dentsaid", TLigacao::Data},           {"frete", TLigacao::Texto},
    {"tipofatura", TLigacao::Inteiro},      {"aidf", TLigacao::Texto},
    {"modelo", TLigacao::Texto},            {"serie", TLigacao::Texto},
    {"valor_frete", TLigacao::Dinheiro},    {"outras_despesas", TLigacao::Dinheiro},
    {"valor_contabil", TLigacao::Dinheiro}, {"icms_retido", TLigacao::Dinheiro},
    {"base_icms_normal", TLigacao::Dinheiro}, {"vr_icms_normal", TLigacao::Dinheiro},
    {"base_isentas", TLigacao::Dinheiro},   {"base_outras", TLigacao::Dinheiro},
    {"base_antecipado", TLigacao::Dinheiro}, {"icms_antecipado", TLigacao::Dinheiro},
    {"base_calc_2", TLigacao::Dinheiro},    {"base_calc_3", TLigacao::Dinheiro},
    {"vr_icms_2", TLigacao::Dinheiro},      {"vr_icms_3", TLigacao::Dinheiro},
    {"vr_icms_subst", TLigacao::Dinheiro},  {"base_icms_subst", TLigacao::Dinheiro},
    {"base_ipi", TLigacao::Dinheiro},       {"valor_ipi", TLigacao::Dinheiro},
    {"vr_isentas_ipi", TLigacao::Dinheiro}, {"vr_outras_ipi", TLigacao::Dinheiro},
    {"valor_seguro", TLigacao::Dinheiro},   {"acodempresa", TLigacao::Texto},
    {"is_venda", TLigacao::Variante},       {"transportador_id", TLigacao::Variante},
    {"selo", TLigacao::Inteiro},            {"base_reducao", TLigacao::Dinheiro},
    {"base_iss", TLigacao::Dinheiro},       {"vr_iss", TLigacao::Dinheiro},
    {"volumes", TLigacao::Variante},        {"volumes_esp", TLigacao::Texto},
    {"npeso_bruto", TLigacao::Real},        {"npeso_liq", TLigacao::Real},
    {"pedido_id", TLigacao::Variante},      {"tipo_nota_id", TLigacao::Inteiro},
    {"setor_id", TLigacao::Inteiro},        {"acodcorretor", TLigacao::Variante},
    {"nvrdescsuframa", TLigacao::Dinheiro}, {"aendereco", TLigacao::Texto},
    {"nnumero", TLigacao::Inteiro},         {"abairro", TLigacao::Texto},
    {"acidade", TLigacao::Texto},           {"auf", TLigacao::Texto},
    {"acep", TLigacao::Texto},              {"afone", TLigacao::Texto},
    {"acgc", TLigacao::Texto},              {"acgf", TLigacao::Texto},
    {"valor_agregado", TLigacao::Dinheiro}, {"cfop_adicional", TLigacao::Variante},
    {"form_ini", TLigacao::Variante},       {"form_fin", TLigacao::Variante},
    {"numero_serie_ecf", TLigacao::Variante}, {"is_nf_servico", TLigacao::Texto},
    {"num_ecf", TLigacao::Texto},           {"npercicmsfrete", TLigacao::Real},
    {"selo_fin", TLigacao::Inteiro},        {"cod_municipio", TLigacao::Variante},
    {"tipopreconfentrada", TLigacao::Variante}, {"cupom_id", TLigacao::Variante},
    {"fin_nfe", TLigacao::Texto},           {"emitida", TLigacao::Texto},
    {"ambiente", TLigacao::Variante},       {"chave_acesso", TLigacao::Variante},
    {"acodentregador", TLigacao::Variante},
};

}  // namespace uGravacaoNotaSaidaLancada_impl

using namespace uGravacaoNotaSaidaLancada_impl;

TGravacaoNotaSaidaLancada::TGravacaoNotaSaidaLancada(IConnectionSession& Sessao, TClientDataSet& Dados,
                                                     TClientDataSet& Itens, TClientDataSet& Pgtos,
                                                     TClientDataSet& Titulos, TClientDataSet& GerarContas,
                                                     TClientDataSet& NotasRef)
    : TGravacaoNotaLancada(Sessao, Dados, Itens, Pgtos, Titulos, GerarContas, NotasRef) {
    Direito = QStringLiteral("NOTASSAIDA");
}

QString TGravacaoNotaSaidaLancada::GetSQLInsertNota() {
    QStringList colunas{QStringLiteral("id")}, valores{QStringLiteral("gen_id(notas_idgen, 1)")};
    for (const TColuna& c : ColunasNota) {
        colunas << QLatin1String(c.Nome);
        valores << u':' + QLatin1String(c.Nome);
    }
    colunas << QStringLiteral("sub_serie") << QStringLiteral("limpresso") << QStringLiteral("data_atual")
            << QStringLiteral("aobs_adicional");
    valores << QStringLiteral("null") << QStringLiteral("'F'") << QStringLiteral(":data_atual") << QStringLiteral("null");
    return QStringLiteral("insert into notas (%1)\r\nvalues (%2)\r\nreturning id")
        .arg(colunas.join(QStringLiteral(", ")), valores.join(QStringLiteral(", ")));
}

void TGravacaoNotaSaidaLancada::PreencherParametrosNota(TIBSQL& Comando, TDataSet& Dados) {
    for (const TColuna& c : ColunasNota) {
        const TField& f = Dados.FieldByName(QLatin1String(c.Nome));
        TParam& p = Comando.ParamByName(QLatin1String(c.Nome));
        switch (c.Ligacao) {
            case TLigacao::Texto:
                // A column never filled stays NULL (some of these are numbers in the table).
                if (f.IsNull())
                    p.Clear();
                else
                    p.SetAsString(f.AsString());
                break;
            case TLigacao::Inteiro:
                p.SetAsInteger(f.IsNull() ? 0 : f.AsInteger());
                break;
            case TLigacao::Variante:
                if (CampoEmBranco(f))
                    p.Clear();
                else
                    p.SetValue(f.Value());
                break;
            case TLigacao::Dinheiro:
                p.SetValue(QVariant::fromValue(f.AsCurrency()));
                break;
            case TLigacao::Real:
                p.SetAsFloat(f.AsFloat());
                break;
            case TLigacao::Data:
                if (f.IsNull())
                    p.Clear();
                else
                    p.SetAsDateTime(f.AsDateTime());
                break;
        }
    }
    Comando.ParamByName(QStringLiteral("data_atual")).SetAsDateTime(Now());
}

void TGravacaoNotaSaidaLancada::GerarTitulos(TClientDataSet&, int NotaId) {
    const QVariant cliente = cdsDados.FieldByName(QStringLiteral("acodcliente")).Value();
    const QVariant banco = Banco;
    const QVariant categoria = Categoria;
    const bool perfil4 = Config && Config->GetCodCliente() == 4;
    const QVariant contaContabil = perfil4 ? ContaContabil : QVariant();
    qint64 total = 0;  // in units of 1/10000
    TClientDataSet titulos;
    titulos.CloneCursor(cdsCPCR, true);
    for (titulos.First(); !titulos.Eof(); titulos.Next()) {
        auto t = [&](const char* Nome) -> TField& { return titulos.FieldByName(QLatin1String(Nome)); };
        TContasReceber cr(nullptr, FSessao.Contexto());
        cr.FindByKey(QVariant());
        cr.Append();
        cr.SetTipoDoc(QStringLiteral("D"));
        cr.SetDocumento(t("documento").AsString());
        cr.SetDesdobramento(t("desdobramento").AsString());
        cr.SetClienteId(VarToInt(cliente));
        cr.SetEmitChqId(QVariant());
        cr.SetBanco(banco);
        cr.SetAgencia(QVariant());
        cr.SetContaNo(QVariant());
        cr.SetChequeNo(QVariant());
        cr.SetDataEmissao(t("data_emissao").AsDateTime());
        cr.SetDataVencto(t("data_vencto").AsDateTime());
        const Currency valor = t("valor_nominal").AsCurrency();
        cr.SetValorNominal(valor);
        cr.SetValorOriginal(valor);
        cr.SetObservacao(QStringLiteral("Titulo referente a Nota Fiscal No.: ") + Numero);
        cr.SetCategoriaID(categoria);
        cr.SetVendaId(NotaId);
        cr.SetParentID(QVariant());
        cr.SetContaID(QVariant());
        cr.SetDataHoraAtual(Now());
        cr.SetLancAutom(QStringLiteral("T"));
        if (perfil4) cr.SetContaDebID(contaContabil);
        cr.Post();
        total += valor.Units();
    }
    const Currency soma = Currency::FromUnits(total);
    if (std::fabs(soma.ToDouble()) <= 0.01) return;
    TContas contas(nullptr, FSessao.Contexto());
    contas.Direito = Direito;
    if (VazioVariante(cliente) || !contas.FindByCliente(cliente))
        throw uAppCore::ERecNotFoundError(QString::fromUtf8("Conta do cliente não encontrada. Para criar a conta do "
                                                            "cliente, utilize a opção de aprovação de crédito, no "
                                                            "cadastro do cliente."));
    contas.Creditar(QString::fromUtf8("CR DOC Nº N") + Numero,
                    UsuarioLogado ? VarToInt(UsuarioLogado->GetCodigo()) : 0, soma, Now(), QStringLiteral("03"),
                    QVariant());
}

void TGravacaoNotaSaidaLancada::DoBaixarEstoque(int NotaId) {
    if (BaixarDaEstacao) {
        BaixarEstoqueDaEstacao(NotaId);
        return;
    }
    TProdutos produtos(nullptr, FSessao.Contexto(), false, 0);
    const QString documento = cdsDados.FieldByName(QStringLiteral("documento")).AsString();
    const TDateTime data = cdsDados.FieldByName(QStringLiteral("dvenda")).AsDateTime();
    TClientDataSet itens;
    itens.CloneCursor(cdsItens, true);
    const QVariant setor = cdsDados.FieldByName(QStringLiteral("setor_id")).Value();
    TLoteEstoque lote;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        const QString codigo = itens.FieldByName(QStringLiteral("acodproduto")).AsString();
        const double fator = itens.FieldByName(QStringLiteral("nunid_trans")).IsNull()
                                 ? 1.0
                                 : itens.FieldByName(QStringLiteral("nunid_trans")).AsFloat();
        const double quant = itens.FieldByName(QStringLiteral("nqtde")).AsFloat() * fator;
        lote.Adicionar(codigo, setor.toInt(), [&produtos, &documento, codigo, setor, quant, NotaId, data] {
            produtos.LocalizarPorCodigo(codigo);
            produtos.SetSetor(setor);
            produtos.MovimentarNotaPeloPedido(QStringLiteral("NF No: ") + documento, NotaId, data, -quant, false);
        });
    }
    lote.Aplicar();
}

void TGravacaoNotaSaidaLancada::BaixarEstoqueDaEstacao(int NotaId) {
    cdsItens.DisableControls();
    auto religar = qScopeGuard([this] { cdsItens.EnableControls(); });
    TProdutos produtos(nullptr, FSessao.Contexto(), false, 0);
    QVariant setor;
    if (Config) Config->GetSetorEstacao(setor);
    // A station without a sector of its own takes the company's default.
    produtos.SetSetor(setor.isNull() ? QVariant(-1) : setor);
    const QString documento = cdsDados.FieldByName(QStringLiteral("documento")).AsString();
    const TDateTime data = cdsDados.FieldByName(QStringLiteral("dvenda")).AsDateTime();
    TClientDataSet itens;
    itens.CloneCursor(cdsItens, true);
    // One sector for every line: the product alone orders the postings.
    TLoteEstoque lote;
    for (itens.First(); !itens.Eof(); itens.Next()) {
        const QString codigo = itens.FieldByName(QStringLiteral("acodproduto")).AsString();
        const double quant = itens.FieldByName(QStringLiteral("nqtde")).AsFloat();
        lote.Adicionar(codigo, 0, [&produtos, &documento, codigo, quant, NotaId, data] {
            if (!produtos.LocalizarPorCodigo(codigo))
                throw Exception(
                    Format(QString::fromUtf8("Falha ao baixar o estoque. Produto '%s' não encontrado"), {codigo}));
            produtos.MovimentarNotaPeloPedido(QStringLiteral("NF No: ") + documento, NotaId, data, -quant, false);
        });
    }
    lote.Aplicar();
}
