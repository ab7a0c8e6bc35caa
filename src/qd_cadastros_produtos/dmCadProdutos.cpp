#include "dmCadProdutos.h"

#include <Math.h>
#include <Travado.h>
#include <MessageHook.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConfig.h>
#include <dmConsulta.h>
#include <dmEmpresas.h>
#include <dmFornecedores.h>
#include <dmNCM.h>
#include <dmProdutos.h>
#include <uAppCore.h>
#include <uAppCoreCampos.h>
#include <uAppCoreExcecoes.h>
#include <uAppCoreLogger.h>
#include <uEmpresaAtual.h>
#include <uWmsConferenciaMercadorias.h>

#include <cmath>

namespace dmCadProdutos_impl {

const char* const SqlUnidades =
    "SELECT P.ACODPRODUTO, P.ID, P.UNIDADE, P.FATOR_CONV, U.DESCRICAO FROM PRODUTOS_UNIDADES P INNER JOIN "
    "UNIDADES_MEDIDA U ON (P.UNIDADE = U.UNIDADE) WHERE P.ACODPRODUTO = :ACODPRODUTO";
// The product's own similar rows first (an outer join keeps that order): as
// an inner join the engine walked the company's whole catalogue for each
// product shown. Rows without a product of the company are left out as before.
const char* const SqlSemelhantes =
    "select s.acodproduto, s.acodproduto_semelhante, s.tipo, p.adescricao, p.areferencia, p.acodbarras, "
    "p.nestoqatual, p.aunidade, p.nprecovenda, p.nprecovendaliq, p.class_fiscal from produtos_semelhantes s "
    "left join produtos p on (p.acodempresa = :acodempresa and p.acodproduto = s.acodproduto_semelhante) "
    "where s.acodproduto = :acodproduto and p.acodproduto is not null";
const char* const SqlFornecedores =
    "select pf.id, pf.acodfornecedor, pf.acodproduto, pf.acodempresa, f.arazaosocial, coalesce(''||f.acgc, "
    "''||f.acpf) cpf_cnpj from produtos_fornecedores pf inner join fornecedor f on (pf.acodfornecedor = "
    "f.acodfornecedor) where pf.acodproduto = :acodproduto and pf.acodempresa = :acodempresa order by "
    "f.arazaosocial";

// The thirteen prices the price history follows, in the query's order, with
// their titles.
const char* const PrecosHistorico[13][2] = {
    {"NPRECOCUSTO", "Custo"},         {"NPRECOCOMPRA", "Compra"},          {"NPRECOVENDALIQ", "Varejo AV"},
    {"NPRECOVENDA", "Varejo AP"},     {"NPRECOCOMPRA_NF", "Compra NF"},    {"NPRECOCONTABIL", "Contábil"},
    {"NPRECO_A", "Cliente A"},        {"NPRECO_B", "Cliente B"},           {"NPRECOATACADO_AV", "Atacado AV"},
    {"NPRECOATACADO_AP", "Atacado AP"}, {"NPRECOCOMPRA_NF_IPI", "Compra NF IPI"}, {"NPRECOSUGERIDO", "Sugerido"},
    {"BASE_CALCULO_PRECO", "Base Cálculo"}};

// The titles of the other columns the change history names.
const char* const CamposHistorico[][2] = {
    {"NUM_FCI", "No. FCI"}, {"CLASS_FISCAL", "Código NCM"}, {"ADESCRICAO", "Descrição"},
    {"AREFERENCIA", "Referência"}, {"ACLASSE", "Grupo"}, {"ASUBCLASSE", "Sub grupo"}, {"ICODFORN", "Fornecedor"},
    {"ALOCALIZACAO", "Localização"}, {"AUNIDADE", "Unidade"}, {"NICMSCOMPRA", "% Icms Compra"},
    {"NICMSVENDA", "% Icms Venda"}, {"NIPI", "% IPI"}, {"NFRETE", "% Frete"}, {"NDESPESASACESSORIAS", "% Despesas"},
    {"NLUCRO", "% Lucro"}, {"NLUCRO_VV", "% Lucro VV"}, {"NISS", "% Iss"}, {"NSEGURO", "% Seguro"},
    {"ASITUACAOTRIB", "CST"}, {"NCOMISVEND", "% Comiss. Vend."}, {"NOUTROS", "% Outros"},
    {"LSAINALISTADEPRECOS", "Sai na Lista de Preços"}, {"GFOTOPRODUTO", "Foto"}, {"ACODBARRAS", "Cód. Barras"},
    {"ALEGENDAALIQUOTA", "Legenda Aliquota"}, {"LPESAVEL", "Pesável"}, {"LINATIVO", "Inativo"},
    {"NESTOQINICIAL", "Est. Inicial"}, {"NESTOQUEMIN", "Est. Mínimo"}, {"NESTOQUEMAX", "Est. Máximo"},
    {"NPONTORESSUP", "Ponto Ressup."}, {"NFATORREDUCAO", "Fator Red."}, {"NFATORREDUCAO_COMPRA", "Fator Red. Compra"},
    {"TIPOPRODUTO", "Tipo Produto"}, {"FABRICANTE_ID", "Fabricante"}, {"CLASS_ABC", "Classe ABC"},
    {"AEMBALAGEM", "Embalagem"}, {"LBALANCO", "Em Balanço"}, {"NAGREGADO", "% Agregado"},
    {"ADESCRICAO_FISCAL", "Descrição Fiscal"}, {"NPESO_LIQ", "Peso Liq."}, {"CLASS_FISCAL_SERVICO", "Código NCM Serviço"},
    {"NPERCICMSFRETE", "% Icms Frete"}, {"NPESO_BRUTO", "Peso Bruto"}, {"MARCA", "Marca"},
    {"NIPI_VENDA", "% Ipi Venda"}, {"CST_IPI", "CST Ipi"}, {"NLUCRO_A", "% Lucro A"}, {"NLUCRO_B", "% Lucro B"},
    {"COD_ANP", "Cód. ANP"}, {"VENDA_FRAC", "Venda Frac."}, {"CEST", "CEST"}, {"MARCA_ID", "Marca"},
    {"GENERO", "Genero"}};

const char* const TiposHistorico =
    "case h.tipo when 0 then 'Alteração no Cadastro' when 1 then 'Atualização de Preços' when 2 then 'Lançamento "
    "de NF' when 3 then 'Marcação de Preços' when 4 then 'Alteração na Consulta' when 5 then 'Alteração na "
    "Manutenção' else '#N/D' end desc_tipo";

QString ListaPrecosHistorico() {
    QStringList lista;
    for (const auto& p : PrecosHistorico) lista << QStringLiteral("'%1'").arg(QLatin1String(p[0]));
    return lista.join(QLatin1Char(','));
}

QString SqlHistoricoPreco() {
    QString sql = QStringLiteral("select cast(dmodificacao as date)+cast(hora as time) data_hora, h.aobservacao, "
                                 "h.acodusuario, u.anomeusuario, ") +
                  QString::fromUtf8(TiposHistorico);
    for (const auto& p : PrecosHistorico)
        sql += QStringLiteral(", sum(case when campo = '%1' then vr_anterior else NULL end) %2")
                   .arg(QLatin1String(p[0]), QString::fromLatin1(p[0]).toLower());
    sql += QStringLiteral(" from produtos_historico h inner join produtos p on (h.produto_id = p.id) left join "
                          "usuarios u on (h.acodusuario = u.acodusuario) where h.produto_id = :produto_id and "
                          "upper(campo) in (") +
           ListaPrecosHistorico() +
           QStringLiteral(") group by cast(dmodificacao as date)+cast(hora as time), h.aobservacao, h.acodusuario, "
                          "u.anomeusuario, h.tipo order by 1 desc");
    return sql;
}

QString SqlHistorico() {
    QString campo = QStringLiteral("case h.campo");
    for (const auto& c : CamposHistorico)
        campo += QStringLiteral(" when '%1' then '%2'").arg(QLatin1String(c[0]), QString::fromUtf8(c[1]));
    campo += QStringLiteral(" else '#N/D' end desc_campo");
    return QStringLiteral("select h.*, u.anomeusuario, ") + campo + QStringLiteral(", ") +
           QString::fromUtf8(TiposHistorico) +
           QStringLiteral(" from produtos_historico h inner join usuarios u on (h.acodusuario = u.acodusuario) "
                          "where h.produto_id = :produto_id and upper(campo) not in (") +
           ListaPrecosHistorico() + QStringLiteral(") order by h.dmodificacao desc, h.hora desc");
}

const char* const SqlUltCompras =
    "with cpr as ( select n.dentsaid, n.id, n.documento, n.acodfornecedor, n.modelo, n.serie, f.arazaosocial from "
    "notas n inner join tipos_nota t on (n.tipo_nota_id = t.id) inner join fornecedor f on (n.acodfornecedor = "
    "f.acodfornecedor) where n.astatus not in ('C','M') and n.tipo = 'E' and t.atipo = '02' order by n.dentsaid "
    "desc ) select first 10 i.nqtde, i.aunidade, i.npreco, cpr.dentsaid, cpr.id, cpr.documento, cpr.acodfornecedor, "
    "cpr.modelo, cpr.serie, cpr.arazaosocial from notas_items i inner join cpr on (i.nota_id = cpr.id) where "
    "i.acodproduto = :acodproduto";

void RotularHistorico(TDataSet& D, const char* Campo, const char* Rotulo, const char* Formato = nullptr) {
    TField* f = D.FindField(QLatin1String(Campo));
    if (!f) return;
    f->SetDisplayLabel(QString::fromUtf8(Rotulo));
    if (Formato) f->SetDisplayFormat(QLatin1String(Formato));
}

// The first ten prices of the grid show "-" when the event left them as
// they were; the last three stay blank.
void FormatarHistoricoPreco(TDataSet& D) {
    RotularHistorico(D, "DATA_HORA", "Data / Hora");
    RotularHistorico(D, "ANOMEUSUARIO", "Nome");
    RotularHistorico(D, "AOBSERVACAO", "Observação");
    for (int k = 0; k < 13; ++k) {
        const char* campo = PrecosHistorico[k][0];
        const bool ultimos = k >= 10;
        RotularHistorico(D, campo, PrecosHistorico[k][1], ultimos ? "###,###,##0.00" : nullptr);
        if (TField* f = D.FindField(QLatin1String(campo)); f && !ultimos)
            f->OnGetText = [](TField& F, QString& Texto, bool) {
                Texto = F.IsNull() ? QStringLiteral("-") : FormatFloat(QStringLiteral("0.00"), F.AsFloat());
            };
    }
}

void FormatarHistorico(TDataSet& D) {
    RotularHistorico(D, "DESC_CAMPO", "Nome do Campo");
    RotularHistorico(D, "DMODIFICACAO", "Data Modif.", "dd/mm/yyyy");
    RotularHistorico(D, "HORA", "Hora", "hh:mm:ss");
    RotularHistorico(D, "ACODUSUARIO", "Usuario", "000");
    RotularHistorico(D, "ANOMEUSUARIO", "Nome");
    RotularHistorico(D, "AOBSERVACAO", "Observação");
    RotularHistorico(D, "DESC_TIPO", "Tipo");
    RotularHistorico(D, "VR_ANTERIOR", "Valor Anterior", "###,###,##0.00#");
}

void FormatarUltCompras(TDataSet& D) {
    RotularHistorico(D, "DENTSAID", "Data", "dd/mm/yyyy");
    RotularHistorico(D, "DOCUMENTO", "NF");
    RotularHistorico(D, "SERIE", "Série");
    RotularHistorico(D, "ARAZAOSOCIAL", "Fornecedor");
    RotularHistorico(D, "NQTDE", "Qtde", "###,###,##0.###");
    RotularHistorico(D, "AUNIDADE", "UN");
    RotularHistorico(D, "NPRECO", "Pr. Unit", "###,###,##0.00");
}

// The states with an FCP column on the NCM row.
const char* const UFsFCP[] = {"AM", "BA", "CE", "MA", "MG", "RJ", "RN", "RS", "SC", "SE", "SP", "PE", "PB", "PR",
                              "PI", "AL", "PA", "GO", "AP", "RR", "RO", "MT", "MS", "DF", "ES", "TO", "AC"};

[[noreturn]] void Recusar(const QString& Mensagem) { throw uAppCore::EValidationError(Mensagem); }

QString Texto(TDataSet& D, const char* Campo) { return D.FieldByName(QLatin1String(Campo)).AsString().trimmed(); }

}  // namespace dmCadProdutos_impl

using namespace dmCadProdutos_impl;

TCorPreco CorDoPreco(Currency Atual, Currency Gravado, double Margem) {
    const Currency diferenca = Atual - Gravado;
    const Currency folga = Currency::FromUnits(10);  // a tenth of a cent
    if (diferenca < -folga && Margem >= 0) return TCorPreco::Dourado;
    if (Margem < 0) return TCorPreco::Vermelho;
    if (diferenca > folga) return TCorPreco::Azul;
    return TCorPreco::Normal;
}

TdmCadProdutos::TdmCadProdutos(IConnectionSession& Sessao, QObject* Owner)
    : QObject(Owner), qryProdutosUnidades(this), dspProdutosUnidades(qryProdutosUnidades, this),
      cdsProdutosUnidades(this), qrySemelhantes(this), dspSemelhantes(qrySemelhantes, this), cdsSemelhantes(this),
      qryFornecedores(this), dspFornecedores(qryFornecedores, this), cdsFornecedores(this), qryFCP(this),
      dspFCP(qryFCP, this), cdsFCP(this), qryEstoque(this), dspEstoque(qryEstoque, this), cdsEstoque(this),
      qryHistoricoPreco(this), dspHistoricoPreco(qryHistoricoPreco, this), cdsHistoricoPreco(this),
      qryHistorico(this), dspHistorico(qryHistorico, this), cdsHistorico(this), qryUltCompras(this),
      dspUltCompras(qryUltCompras, this), cdsUltCompras(this), qryAliquotas(this), dspAliquotas(qryAliquotas, this),
      cdsAliquotas(this), FSessao(Sessao),
      FProdutos(std::make_unique<TProdutos>(nullptr, Sessao.Contexto(), false, 0)) {
    PrepararConsulta(qryProdutosUnidades, dspProdutosUnidades, cdsProdutosUnidades, "ProdutosUnidades", SqlUnidades,
                     "PRODUTOS_UNIDADES");
    PrepararConsulta(qrySemelhantes, dspSemelhantes, cdsSemelhantes, "Semelhantes", SqlSemelhantes,
                     "PRODUTOS_SEMELHANTES");
    PrepararConsulta(qryFornecedores, dspFornecedores, cdsFornecedores, "Fornecedores", SqlFornecedores,
                     "PRODUTOS_FORNECEDORES");
    PrepararConsulta(qryEstoque, dspEstoque, cdsEstoque, "Estoque", "", "PRODUTOS_ESTOQUE");
    PrepararConsulta(qryHistoricoPreco, dspHistoricoPreco, cdsHistoricoPreco, "HistoricoPreco", "",
                     "PRODUTOS_HISTORICO");
    qryHistoricoPreco.SQL().SetText(SqlHistoricoPreco());
    PrepararConsulta(qryHistorico, dspHistorico, cdsHistorico, "Historico", "", "PRODUTOS_HISTORICO");
    qryHistorico.SQL().SetText(SqlHistorico());
    PrepararConsulta(qryUltCompras, dspUltCompras, cdsUltCompras, "UltCompras", SqlUltCompras, "NOTAS_ITEMS");
    // The percentage as the screen writes it, beside the rate's code.
    PrepararConsulta(qryAliquotas, dspAliquotas, cdsAliquotas, "Aliquotas",
                     "select aliquota, percentual, aliquota || ' - ' || replace(cast(cast(percentual as numeric(9, 2)) "
                     "as varchar(12)), '.', ',') as descricao from aliquotas order by aliquota",
                     "ALIQUOTAS");
    for (TClientDataSet* c : {&cdsHistoricoPreco, &cdsHistorico, &cdsUltCompras, &cdsAliquotas}) c->SetReadOnly(true);
    cdsHistoricoPreco.AfterOpen = [](TDataSet& D) { FormatarHistoricoPreco(D); };
    cdsHistorico.AfterOpen = [](TDataSet& D) { FormatarHistorico(D); };
    cdsUltCompras.AfterOpen = [](TDataSet& D) { FormatarUltCompras(D); };
    QString fcp = QStringLiteral("select n.codigo");
    for (const char* uf : UFsFCP) fcp += QStringLiteral(", n.perc_fcp_") + QString::fromLatin1(uf).toLower();
    fcp += QStringLiteral(" from tabela_ncm n where n.codigo = :ncm");
    PrepararConsulta(qryFCP, dspFCP, cdsFCP, "FCP", "", "TABELA_NCM");
    qryFCP.SQL().SetText(fcp);
    cdsFCP.AfterOpen = [](TDataSet& D) {
        for (int i = 0; i < D.Fields().Count(); ++i) {
            TField& f = D.Fields()[i];
            f.SetRequired(false);
            if (f.FieldName().compare(QLatin1String("CODIGO"), Qt::CaseInsensitive) == 0) {
                f.SetProviderFlags(TProviderFlags(pfInWhere) | pfInKey);
                continue;
            }
            f.SetProviderFlags(pfInUpdate);
            f.SetDisplayLabel(f.FieldName().toUpper());
            f.SetDisplayFormat(QStringLiteral("##0.00##"));
            f.OnValidate = &TValidadorCampos::ValidarPercentual;
        }
    };
    // Rates are typed only for an NCM of the table: there is no row to add.
    cdsFCP.BeforeInsert = [](TDataSet&) {
        throw EOperacaoInvalida(QStringLiteral("Erro: Informe um NCM válido e tente novamente"));
    };
    cdsFCP.BeforeEdit = cdsFCP.BeforeDelete = [this](TDataSet&) { Editar(); };
    cdsEstoque.SetReadOnly(true);
    cdsProdutosUnidades.AfterOpen = [this](TDataSet& D) { UnidadesAfterOpen(D); };
    cdsSemelhantes.AfterOpen = [this](TDataSet& D) { SemelhantesAfterOpen(D); };
    cdsFornecedores.AfterOpen = [this](TDataSet& D) { FornecedoresAfterOpen(D); };

    // A new row: its provisional id and the product's keys.
    cdsProdutosUnidades.OnNewRecord = [this](TDataSet& D) {
        int maior = 0;
        TClientDataSet copia;
        copia.CloneCursor(cdsProdutosUnidades, true);
        for (copia.First(); !copia.Eof(); copia.Next())
            maior = std::max(maior, copia.FieldByName(QStringLiteral("ID")).AsInteger());
        D.FieldByName(QStringLiteral("ID")).SetAsInteger(maior + 1);
        D.FieldByName(QStringLiteral("ACODPRODUTO")).SetAsString(CodigoProduto());
    };
    cdsSemelhantes.OnNewRecord = [this](TDataSet& D) {
        Travado(FPreenchendo, [&] {
            D.FieldByName(QStringLiteral("ACODPRODUTO")).SetAsString(CodigoProduto());
            D.FieldByName(QStringLiteral("TIPO")).SetAsString(QStringLiteral("B"));
        });
    };
    cdsFornecedores.OnNewRecord = [this](TDataSet& D) {
        D.FieldByName(QStringLiteral("ID")).SetAsInteger(--FProximoFornecedor);
        D.FieldByName(QStringLiteral("ACODPRODUTO")).SetAsString(CodigoProduto());
        D.FieldByName(QStringLiteral("ACODEMPRESA")).SetAsString(CodigoEmpresaAtual());
    };
    for (TClientDataSet* c : {&cdsProdutosUnidades, &cdsSemelhantes, &cdsFornecedores}) {
        c->BeforeInsert = c->BeforeEdit = c->BeforeDelete = [this](TDataSet&) { Editar(); };
    }
    cdsProdutosUnidades.BeforePost = [](TDataSet& D) {
        if (D.FieldByName(QStringLiteral("FATOR_CONV")).AsFloat() <= 0.0001)
            dmCadProdutos_impl::Recusar(QString::fromUtf8("O fator de conversão não pode ser menor ou igual a 0 (zero)"));
    };
    cdsSemelhantes.BeforePost = [this](TDataSet& D) {
        if (Texto(D, "ACODPRODUTO_SEMELHANTE").isEmpty()) dmCadProdutos_impl::Recusar(QString::fromUtf8("Produto não cadastrado."));
        if (!ValidarNCMSemelhante(D.FieldByName(QStringLiteral("CLASS_FISCAL")).Value()) ||
            !ConferirNCMSemelhantes(FProdutos->GetClassFiscal(), true))
            Abort();
    };

    // Inserts take their database ids from the generators, under the
    // product's code as it stands after the row's own post ("(Auto)").
    dspProdutosUnidades.BeforeUpdateRecord = [this](QObject*, TDataSet&, TDeltaDataSet& Delta, TUpdateKind Tipo,
                                                    bool&) {
        if (Tipo != ukInsert) return;
        IConsultaPtr q = FSessao.NovaConsulta();
        q->GetSQL().SetText(QStringLiteral("select gen_id(PRODUTOS_UNIDADES_IDGEN, 1) from rdb$database"));
        q->Open();
        Delta.FieldByName(QStringLiteral("ID")).SetNewValue(q->Fields()[0].AsInteger());
        Delta.FieldByName(QStringLiteral("ACODPRODUTO")).SetNewValue(CodigoProduto());
    };
    dspSemelhantes.BeforeUpdateRecord = [this](QObject*, TDataSet&, TDeltaDataSet& Delta, TUpdateKind Tipo, bool&) {
        if (Tipo == ukInsert) Delta.FieldByName(QStringLiteral("ACODPRODUTO")).SetNewValue(CodigoProduto());
    };
    dspFornecedores.BeforeUpdateRecord = [this](QObject*, TDataSet&, TDeltaDataSet& Delta, TUpdateKind Tipo, bool&) {
        if (Tipo != ukInsert) return;
        if (VarToInt(Delta.FieldByName(QStringLiteral("ID")).NewValue()) < 1) {
            IConsultaPtr q = FSessao.NovaConsulta();
            q->GetSQL().SetText(QStringLiteral("select gen_id(GEN_PRODUTOS_FORNECEDORES_ID, 1) from rdb$database"));
            q->Open();
            Delta.FieldByName(QStringLiteral("ID")).SetNewValue(q->Fields()[0].AsInteger());
        }
        Delta.FieldByName(QStringLiteral("ACODPRODUTO")).SetNewValue(CodigoProduto());
    };
}

TdmCadProdutos::~TdmCadProdutos() {
    cdsEstoque.Close();
    for (TClientDataSet* c : {&cdsHistoricoPreco, &cdsHistorico, &cdsUltCompras}) {
        c->AfterOpen = nullptr;
        c->Close();
    }
    cdsFCP.AfterOpen = cdsFCP.BeforeInsert = cdsFCP.BeforeEdit = cdsFCP.BeforeDelete = nullptr;
    cdsFCP.Close();
    for (TClientDataSet* c : {&cdsProdutosUnidades, &cdsSemelhantes, &cdsFornecedores}) {
        c->AfterOpen = c->BeforeInsert = c->BeforeEdit = c->BeforeDelete = c->BeforePost = c->OnNewRecord = nullptr;
        c->Close();
    }
}

void TdmCadProdutos::PrepararConsulta(TIBQuery& Q, TDataSetProvider& P, TClientDataSet& C, const char* Nome,
                                      const char* Sql, const char* Tabela) {
    Q.setObjectName(QStringLiteral("qry") + QLatin1String(Nome));
    P.setObjectName(QStringLiteral("dsp") + QLatin1String(Nome));
    C.setObjectName(QStringLiteral("cds") + QLatin1String(Nome));
    Q.SetDatabase(&FSessao.GetDatabase());
    Q.SetTransaction(&FSessao.GetTransaction());
    Q.SQL().SetText(QLatin1String(Sql));
    P.SetUpdateTableName(QLatin1String(Tabela));
    C.SetProvider(&P);
}

QString TdmCadProdutos::CodigoProduto() const {
    TDataSet& d = FProdutos->GetDataSet();
    return d.Active() ? d.FieldByName(QStringLiteral("ACODPRODUTO")).AsString() : QString();
}

void TdmCadProdutos::Editar() {
    if (!FPreenchendo && ColocarProdutoEmEdicao) ColocarProdutoEmEdicao();
}

void TdmCadProdutos::FecharListas() {
    FecharDetalhes();
    cdsUltCompras.Close();
}

void TdmCadProdutos::FecharDetalhes() {
    for (TClientDataSet* c : {&cdsProdutosUnidades, &cdsSemelhantes, &cdsFornecedores, &cdsEstoque, &cdsFCP,
                              &cdsHistoricoPreco, &cdsHistorico})
        c->Close();
}

void TdmCadProdutos::RecarregarHistoricos() {
    TDataSet& d = FProdutos->GetDataSet();
    const QVariant id = d.Active() && !d.IsEmpty() ? d.FieldByName(QStringLiteral("ID")).Value() : QVariant();
    for (const auto& par : {std::pair{&qryHistoricoPreco, &cdsHistoricoPreco}, std::pair{&qryHistorico, &cdsHistorico}}) {
        par.second->Close();
        par.first->ParamByName(QStringLiteral("produto_id")).SetAsInteger(id.isNull() ? -1 : id.toInt());
        par.second->Open();
    }
}

void TdmCadProdutos::VerCompras() {
    cdsUltCompras.Close();
    qryUltCompras.ParamByName(QStringLiteral("acodproduto")).SetAsString(CodigoProduto());
    cdsUltCompras.Open();
}


void TdmCadProdutos::RecarregarFCP() {
    cdsFCP.Close();
    TDataSet& d = FProdutos->GetDataSet();
    qryFCP.ParamByName(QStringLiteral("ncm"))
        .SetAsString(d.Active() ? d.FieldByName(QStringLiteral("CLASS_FISCAL")).AsString() : QString());
    cdsFCP.Open();
}

void TdmCadProdutos::RecarregarAliquotas() {
    cdsAliquotas.Close();
    cdsAliquotas.Open();
}

void TdmCadProdutos::RecarregarEstoque() {
    cdsEstoque.Close();
    QString sql = QStringLiteral(
        "select e.id, s.sigla, s.nome, e.nestoqinicial, e.nestoqatual, e.nestoqreserv, e.nestoqbloq, e.alocalizacao "
        "from produtos_estoque e inner join setores_emp s on (e.setor_id = s.id) "
        "where (e.acodproduto = :acodproduto) and (e.acodempresa = :acodempresa) ");
    if (!(Config && Config->GetPermiteEmissaoRomaneio())) sql += QStringLiteral("and (s.id < 1000) ");
    sql += QStringLiteral("order by s.tipo");
    qryEstoque.SQL().SetText(sql);
    qryEstoque.ParamByName(QStringLiteral("acodproduto")).SetAsString(CodigoProduto());
    qryEstoque.ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    cdsEstoque.Open();
    const struct {
        const char* Campo;
        const char* Rotulo;
    } rotulos[] = {{"NOME", "Estoque"}, {"NESTOQINICIAL", "Inicial"}, {"NESTOQATUAL", "Disponível"},
                   {"NESTOQRESERV", "Reservado"}, {"NESTOQBLOQ", "Ag. Marc. Preço"}};
    for (const auto& r : rotulos) {
        TField& f = cdsEstoque.FieldByName(QLatin1String(r.Campo));
        f.SetDisplayLabel(QString::fromUtf8(r.Rotulo));
        if (QLatin1String(r.Campo) != QLatin1String("NOME")) f.SetDisplayFormat(QStringLiteral("###,###,##0.###"));
    }
}

bool TdmCadProdutos::ListasAlteradas() const {
    for (const TClientDataSet* c : {&cdsProdutosUnidades, &cdsSemelhantes, &cdsFornecedores})
        if (c->Active() && c->ChangeCount() > 0) return true;
    return false;
}

void TdmCadProdutos::Recarregar() {
    FecharDetalhes();
    const QString codigo = CodigoProduto();
    qryProdutosUnidades.ParamByName(QStringLiteral("ACODPRODUTO")).SetAsString(codigo);
    for (TIBQuery* q : {&qrySemelhantes, &qryFornecedores}) {
        q->ParamByName(QStringLiteral("acodproduto")).SetAsString(codigo);
        q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    }
    FProximoSemelhante = FProximoFornecedor = 0;
    Travado(FPreenchendo, [this] {
        for (TClientDataSet* c : {&cdsProdutosUnidades, &cdsSemelhantes, &cdsFornecedores}) c->Open();
    });
    RecarregarHistoricos();
    RecarregarFCP();
    RecarregarEstoque();
}

void TdmCadProdutos::UnidadesAfterOpen(TDataSet& D) {
    for (int i = 0; i < D.Fields().Count(); ++i) D.Fields()[i].SetRequired(false);
    D.FieldByName(QStringLiteral("ACODPRODUTO")).SetDisplayLabel(QString::fromUtf8("Código"));
    TField& unidade = D.FieldByName(QStringLiteral("UNIDADE"));
    unidade.SetDisplayLabel(QStringLiteral("Unidade"));
    unidade.OnValidate = [this](TField& F) { ValidarUnidade(F); };
    unidade.OnChange = [this, &D](TField& F) {
        TField& descricao = D.FieldByName(QStringLiteral("DESCRICAO"));
        if (F.IsNull()) {
            descricao.Clear();
            return;
        }
        IConsultaPtr q = FSessao.NovaConsulta();
        q->GetSQL().SetText(QStringLiteral("select descricao from unidades_medida where unidade = :unidade"));
        q->ParamByName(QStringLiteral("unidade")).SetAsString(F.AsString());
        q->Open();
        if (!q->IsEmpty()) descricao.SetAsString(q->Fields()[0].AsString());
    };
    D.FieldByName(QStringLiteral("FATOR_CONV")).SetDisplayLabel(QStringLiteral("Fator Conv."));
    TField& descricao = D.FieldByName(QStringLiteral("DESCRICAO"));
    descricao.SetDisplayLabel(QString::fromUtf8("Descrição"));
    descricao.SetProviderFlags({});
}

void TdmCadProdutos::ValidarUnidade(TField& F) {
    // Units are stored as registered, in upper case.
    const QString unidade = F.AsString().trimmed().toUpper();
    if (unidade.isEmpty()) return;
    if (unidade != F.AsString()) {
        F.SetAsString(unidade);
        return;  // the assignment above validated the upper-case text
    }
    if (Contar(QStringLiteral("select count(*) from unidades_medida where unidade = :unidade"),
               QStringLiteral("unidade"), unidade) == 0)
        dmCadProdutos_impl::Recusar(QString::fromUtf8("Unidade de medida não cadastrada."));
    if (ExisteOutraLinha(cdsProdutosUnidades, "UNIDADE", unidade))
        throw Exception(QString::fromUtf8("Esta unidade de medida já consta na lista."));
}

bool TdmCadProdutos::ExisteOutraLinha(TClientDataSet& Lista, const char* Campo, const QVariant& Valor) {
    // A second cursor sees the stored rows, the current one's stored value too.
    const QVariant atual = Lista.FieldByName(QStringLiteral("ID")).Value();
    const bool semId = Lista.FindField(QStringLiteral("ID")) == nullptr || Lista.State() == dsInsert;
    TClientDataSet copia;
    copia.CloneCursor(Lista, true);
    for (copia.First(); !copia.Eof(); copia.Next()) {
        if (!semId && copia.FieldByName(QStringLiteral("ID")).Value() == atual) continue;
        if (copia.FieldByName(QLatin1String(Campo)).AsString().trimmed().compare(Valor.toString().trimmed(),
                                                                                 Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

int TdmCadProdutos::Contar(const QString& Sql, const QString& Parametro, const QVariant& Valor) {
    IConsultaPtr q = FSessao.NovaConsulta();
    q->GetSQL().SetText(Sql);
    q->ParamByName(Parametro).SetValue(Valor);
    q->Open();
    return q->Fields()[0].AsInteger();
}

int TdmCadProdutos::ContarProdutos(const char* Coluna, const QString& Valor) {
    IConsultaPtr q = FSessao.NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("select count(*) from produtos where %1 = :valor and acodempresa = :acodempresa")
                            .arg(QLatin1String(Coluna)));
    q->ParamByName(QStringLiteral("valor")).SetAsString(Valor);
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    q->Open();
    return q->Fields()[0].AsInteger();
}

void TdmCadProdutos::SemelhantesAfterOpen(TDataSet& D) {
    for (int i = 0; i < D.Fields().Count(); ++i) {
        TField& f = D.Fields()[i];
        f.SetRequired(false);
        const QString nome = f.FieldName().toUpper();
        if (nome != u"ACODPRODUTO" && nome != u"ACODPRODUTO_SEMELHANTE" && nome != u"TIPO") f.SetProviderFlags({});
    }
    const struct {
        const char* Campo;
        const char* Rotulo;
    } rotulos[] = {{"ACODPRODUTO_SEMELHANTE", "Código"},  {"AREFERENCIA", "Referência"}, {"ACODBARRAS", "Cód Barras"},
                   {"TIPO", "Tipo *"},                  {"CLASS_FISCAL", "Código NCM"}, {"ADESCRICAO", "Descrição"},
                   {"AUNIDADE", "Un."},                 {"NESTOQATUAL", "Estoq. Atual"}, {"NPRECOVENDA", "Pr. Venda"},
                   {"NPRECOVENDALIQ", "Pr. Venda Liq."}};
    for (const auto& r : rotulos) D.FieldByName(QLatin1String(r.Campo)).SetDisplayLabel(QString::fromUtf8(r.Rotulo));
    for (const char* c : {"ACODPRODUTO_SEMELHANTE", "AREFERENCIA", "ACODBARRAS"})
        D.FieldByName(QLatin1String(c)).OnValidate = [this](TField& F) { ValidarSemelhante(F); };
    D.FieldByName(QStringLiteral("ACODPRODUTO_SEMELHANTE")).OnChange = [this](TField& F) {
        if (!FPreenchendo) PreencherSemelhante(F.AsString(), 0);
    };
    D.FieldByName(QStringLiteral("AREFERENCIA")).OnChange = [this](TField& F) {
        if (!FPreenchendo) PreencherSemelhante(F.AsString(), 1);
    };
    D.FieldByName(QStringLiteral("ACODBARRAS")).OnChange = [this](TField& F) {
        if (!FPreenchendo) PreencherSemelhante(F.AsString(), 2);
    };
    D.FieldByName(QStringLiteral("CLASS_FISCAL")).OnValidate = [this](TField& F) {
        if (!FPreenchendo && !ValidarNCMSemelhante(F.Value())) Abort();
    };
    D.FieldByName(QStringLiteral("TIPO")).OnValidate = [](TField& F) {
        const QString tipo = TipoSemelhanca(F.AsString(), VarToStr(F.OldValue()));
        if (tipo != F.AsString()) F.SetAsString(tipo);
    };
}

QString TdmCadProdutos::FormatarCodigoSemelhante(const QString& Texto, int Digitos) {
    bool numero = false;
    const qlonglong valor = Texto.trimmed().toLongLong(&numero);
    if (!numero || Digitos <= 0) return Texto.trimmed();
    return QStringLiteral("%1").arg(valor, Digitos, 10, QLatin1Char('0'));
}

QString TdmCadProdutos::TipoSemelhanca(const QString& Texto, const QString& Atual) {
    const QString t = Texto.trimmed();
    if (t.compare(QLatin1String("unidirecional"), Qt::CaseInsensitive) == 0 || t.compare(u"U", Qt::CaseInsensitive) == 0)
        return QStringLiteral("U");
    if (t.compare(QLatin1String("bidirecional"), Qt::CaseInsensitive) == 0 || t.compare(u"B", Qt::CaseInsensitive) == 0)
        return QStringLiteral("B");
    return Atual;
}

void TdmCadProdutos::ValidarSemelhante(TField& F) {
    if (FPreenchendo) return;
    const QString valor = F.AsString().trimmed();
    const QString nome = F.FieldName().toUpper();
    if (nome == u"ACODPRODUTO_SEMELHANTE") {
        const QString codigo = FormatarCodigoSemelhante(valor, Config ? Config->GetQtdeDigCodProduto() : 0);
        if (codigo != F.AsString()) {
            F.SetAsString(codigo);
            return;  // validated by the assignment
        }
        if (!valor.isEmpty() &&
            ContarProdutos("acodproduto", valor) == 0)
            dmCadProdutos_impl::Recusar(QString::fromUtf8("Produto não cadastrado."));
        if (valor == CodigoProduto().trimmed())
            dmCadProdutos_impl::Recusar(QString::fromUtf8("Não é possível fazer com que um produto seja semelhante dele mesmo."));
        TClientDataSet copia;
        copia.CloneCursor(cdsSemelhantes, true);
        const bool nova = cdsSemelhantes.State() == dsInsert;
        const QString antigo = VarToStr(F.OldValue()).trimmed();
        for (copia.First(); !copia.Eof(); copia.Next()) {
            const QString outro = Texto(copia, "ACODPRODUTO_SEMELHANTE");
            if (!valor.isEmpty() && outro == valor && (nova || outro != antigo))
                throw Exception(QString::fromUtf8("Este item já consta na lista de produtos semelhantes."));
        }
        return;
    }
    if (valor.isEmpty()) return;
    if (ContarProdutos(nome == u"AREFERENCIA" ? "areferencia" : "acodbarras", valor) == 0)
        dmCadProdutos_impl::Recusar(QString::fromUtf8("Produto não cadastrado."));
}

void TdmCadProdutos::PreencherSemelhante(const QString& Valor, int Tipo) {
    static const char* const Colunas[] = {"acodproduto", "areferencia", "acodbarras"};
    if (Tipo < 0 || Tipo > 2)
        throw EArgumentoInvalido(QString::fromUtf8("Tipo de código do produto não implementado."));
    TDataSet& d = cdsSemelhantes;
    if (Valor.trimmed().isEmpty()) {
        Travado(FPreenchendo, [&] {
            for (const char* c : {"AUNIDADE", "NESTOQATUAL", "ADESCRICAO", "NPRECOVENDA", "NPRECOVENDALIQ"})
                d.FieldByName(QLatin1String(c)).Clear();
        });
        return;
    }
    IConsultaPtr q = FSessao.NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("select p.acodproduto, p.adescricao, p.areferencia, p.acodbarras, "
                                       "p.nestoqatual, p.aunidade, p.nprecovenda, p.nprecovendaliq, p.class_fiscal "
                                       "from produtos p where p.%1 = :codigo and p.acodempresa = :acodempresa")
                            .arg(QLatin1String(Colunas[Tipo])));
    q->ParamByName(QStringLiteral("codigo")).SetAsString(Valor);
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    q->Open();
    Travado(FPreenchendo, [&] {
        const bool achou = !q->IsEmpty();
        const auto valor = [&](const char* Campo) { return achou ? q->FieldByName(QLatin1String(Campo)).Value() : QVariant(); };
        if (Tipo != 0) d.FieldByName(QStringLiteral("ACODPRODUTO_SEMELHANTE")).SetValue(valor("acodproduto"));
        if (Tipo != 1) d.FieldByName(QStringLiteral("AREFERENCIA")).SetValue(valor("areferencia"));
        if (Tipo != 2) d.FieldByName(QStringLiteral("ACODBARRAS")).SetValue(valor("acodbarras"));
        if (!achou)
            for (const char* c : {"ACODPRODUTO_SEMELHANTE", "AREFERENCIA", "ACODBARRAS"})
                d.FieldByName(QLatin1String(c)).Clear();
        d.FieldByName(QStringLiteral("AUNIDADE")).SetValue(valor("aunidade"));
        d.FieldByName(QStringLiteral("ADESCRICAO")).SetValue(valor("adescricao"));
        // The list shows the cash price as the sale price.
        d.FieldByName(QStringLiteral("NPRECOVENDA")).SetValue(valor("nprecovendaliq"));
        d.FieldByName(QStringLiteral("NESTOQATUAL")).SetValue(valor("nestoqatual"));
        d.FieldByName(QStringLiteral("CLASS_FISCAL")).SetValue(valor("class_fiscal"));
    });
}

void TdmCadProdutos::FornecedoresAfterOpen(TDataSet& D) {
    for (int i = 0; i < D.Fields().Count(); ++i) D.Fields()[i].SetRequired(false);
    TField& codigo = D.FieldByName(QStringLiteral("ACODFORNECEDOR"));
    codigo.SetDisplayLabel(QString::fromUtf8("Código"));
    codigo.SetDisplayFormat(QStringLiteral("000000"));
    codigo.OnValidate = [this](TField& F) { ValidarFornecedor(F); };
    codigo.OnChange = [this, &D](TField& F) {
        QVariant nome, documento;
        if (!F.IsNull()) {
            IConsultaPtr q = FSessao.NovaConsulta();
            q->GetSQL().SetText(QStringLiteral("select f.arazaosocial, coalesce(''||f.acgc, ''||f.acpf) cpf_cnpj from "
                                               "fornecedor f where f.acodfornecedor = :codigo"));
            q->ParamByName(QStringLiteral("codigo")).SetAsInteger(F.AsInteger());
            q->Open();
            if (!q->IsEmpty()) {
                nome = q->Fields()[0].Value();
                documento = q->Fields()[1].Value();
            }
        }
        D.FieldByName(QStringLiteral("ARAZAOSOCIAL")).SetValue(nome);
        D.FieldByName(QStringLiteral("CPF_CNPJ")).SetValue(documento);
    };
    for (const auto& [campo, rotulo] : {std::pair{"ARAZAOSOCIAL", "Nome"}, std::pair{"CPF_CNPJ", "Cpf / Cnpj"}}) {
        TField& f = D.FieldByName(QLatin1String(campo));
        f.SetDisplayLabel(QString::fromUtf8(rotulo));
        f.SetProviderFlags({});
    }
    D.FieldByName(QStringLiteral("ID")).SetProviderFlags(TProviderFlags(pfInUpdate) | pfInWhere | pfInKey);
}

void TdmCadProdutos::ValidarFornecedor(TField& F) {
    const int codigo = F.AsInteger();
    if (codigo > 0) {
        TFornecedores fornecedores(nullptr, FSessao.Contexto());
        if (!fornecedores.CheckExist(codigo)) dmCadProdutos_impl::Recusar(QString::fromUtf8("Fornecedor não cadastrado."));
    }
    if (ExisteOutraLinha(cdsFornecedores, "ACODFORNECEDOR", QString::number(codigo)))
        throw Exception(QString::fromUtf8("Este fornecedor já consta na lista de fornecedor do produto."));
}

int TdmCadProdutos::ContarReferencia(const QString& CodProduto, const QString& Referencia) {
    IConsultaPtr q = FSessao.NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("select count(*) from produtos where acodproduto <> :acodproduto and "
                                       "(areferencia <> '') and (areferencia = :areferencia) and acodempresa = :acodempresa"));
    q->ParamByName(QStringLiteral("acodproduto")).SetAsString(CodProduto);
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    q->ParamByName(QStringLiteral("areferencia")).SetAsString(Referencia);
    q->Open();
    return q->Fields()[0].AsInteger();
}

bool TdmCadProdutos::Nome(TChaveGeral Chave, const QVariant& Codigo, QString& Nome) {
    static const char* const Sqls[] = {
        "select adescricao from classes where acodclasse = :codigo",
        "select adescricao from subclasses where acodsubclasse = :codigo",
        "select descricao from marcas where id = :codigo",
        "select arazaosocial from fornecedor where acodfornecedor = :codigo",
    };
    Nome.clear();
    bool numero = false;
    const int codigo = Codigo.toString().trimmed().toInt(&numero);
    if (!numero) return false;
    IConsultaPtr q = FSessao.NovaConsulta();
    q->GetSQL().SetText(QLatin1String(Sqls[Chave]));
    q->ParamByName(QStringLiteral("codigo")).SetAsInteger(codigo);
    q->Open();
    if (q->IsEmpty()) return false;
    Nome = q->Fields()[0].AsString();
    return true;
}

QString TdmCadProdutos::UltimoCodigo() {
    IConsultaPtr q = FSessao.NovaConsulta();
    // Codes are the company's own: another company's products do not move them.
    q->GetSQL().SetText(QStringLiteral("select max(acodproduto) from produtos where acodempresa = :acodempresa"));
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    q->Open();
    return q->Fields()[0].AsString();
}

bool TdmCadProdutos::PrecosGravados(const QString& CodProduto, Currency (&Precos)[6]) {
    IConsultaPtr q = FSessao.NovaConsulta();
    q->GetSQL().SetText(QStringLiteral("select nprecovendaliq, nprecovenda, npreco_a, npreco_b, nprecoatacado_av, "
                                       "nprecoatacado_ap from produtos where acodproduto = :acodproduto and "
                                       "acodempresa = :acodempresa"));
    q->ParamByName(QStringLiteral("acodproduto")).SetAsString(CodProduto);
    q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
    q->Open();
    if (q->IsEmpty()) return false;
    for (int k = 0; k < 6; ++k) Precos[k] = q->Fields()[k].AsCurrency();
    return true;
}

QString TdmCadProdutos::CadastrarProdutoWMS(const QString& CodProduto, const QString& Descricao,
                                            const QString& CodBarras, const QString& Referencia) {
    try {
        auto configuracao = std::make_shared<TConfiguration>();
        configuracao->SetString(QStringLiteral("server.end_point"), Config->GetEndPointWMS());
        configuracao->SetString(QStringLiteral("server.api_key"), Config->GetApiKeyWMS());
        QString id;
        NovoWmsConferenciaMercadorias(nullptr, configuracao)
            ->SincronizarProduto(CodProduto, Descricao, Referencia, CodBarras, id);
        return id;
    } catch (const Exception& E) {
        throw uAppCore::EValidationError(E.Message());
    } catch (const std::exception& E) {
        throw uAppCore::EValidationError(QString::fromUtf8(E.what()));
    }
}

void TdmCadProdutos::RegistrarNoWMS() {
    QString erro;
    try {
        const QString id = CadastrarProdutoWMS(FProdutos->GetCodProduto(), FProdutos->GetDescricao(),
                                               FProdutos->GetCodBarras(), FProdutos->GetReferencia());
        if (FProdutos->GetDataSet().State() != dsEdit) FProdutos->Edit();
        FProdutos->SetProductId(id);
        FProdutos->Post();
        return;
    } catch (const Exception& E) {
        erro = E.Message();
    }
    if (FProdutos->GetDataSet().State() == dsEdit) FProdutos->GetDataSet().Cancel();
    const QString texto =
        QString::fromUtf8("Não foi possível cadastrar o produto no servidor WMS.\r\nErro: %1").arg(erro);
    GetLogger()->Error(texto);
    Perguntar(OnPergunta, texto, QStringLiteral("Cadastro de Produto WMS"), MB_OK | MB_ICONERROR);
}

bool TdmCadProdutos::VincularProductId(const QString& Id) {
    try {
        IConsultaPtr q = FSessao.NovaConsulta();
        q->GetSQL().SetText(QStringLiteral("update produtos set product_id = :product_id where acodproduto = :acodproduto "
                                           "and acodempresa = :acodempresa"));
        q->ParamByName(QStringLiteral("product_id")).SetAsString(Id);
        q->ParamByName(QStringLiteral("acodproduto")).SetAsString(FProdutos->GetCodProduto());
        q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
        q->Execute();
        const bool mudou = q->RowsAffected() > 0;
        FSessao.CommitRetaining();
        return mudou;
    } catch (const Exception& E) {
        FSessao.RollbackRetaining();
        throw EOperationError(
            QString::fromUtf8("Não foi possível vincular a pasta de fotos do servidor ao produto. Erro: %1").arg(E.Message()));
    }
}

void TdmCadProdutos::DesvincularProductId() {
    try {
        IConsultaPtr q = FSessao.NovaConsulta();
        q->GetSQL().SetText(QStringLiteral("update produtos set product_id = null where acodproduto = :acodproduto and "
                                           "acodempresa = :acodempresa"));
        q->ParamByName(QStringLiteral("acodproduto")).SetAsString(FProdutos->GetCodProduto());
        q->ParamByName(QStringLiteral("acodempresa")).SetAsString(CodigoEmpresaAtual());
        q->Execute();
        FSessao.CommitRetaining();
    } catch (const Exception& E) {
        FSessao.RollbackRetaining();
        throw EOperationError(
            QString::fromUtf8("Não foi possível desvincular a pasta de fotos do servidor ao produto. Erro: %1")
                .arg(E.Message()));
    }
}

bool TdmCadProdutos::ConferirPrecoVenda(Currency Preco, const QString& Legenda) {
    if (Preco > Currency()) return true;
    return Perguntar(OnPergunta,
                     QString::fromUtf8("O \"%1\", o preço que a venda usa, está em 0,00: o produto seria vendido sem "
                                       "valor. Deseja gravar assim mesmo?")
                         .arg(Legenda),
                     QString::fromUtf8("Preço de venda"), MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) == IDYES;
}

bool TdmCadProdutos::ConferirNCMSemelhantes(const QString& NCM, bool Individual) {
    if (!cdsSemelhantes.Active()) return true;
    const auto perguntar = [this](const char* Texto) {
        return Perguntar(OnPergunta, QString::fromUtf8(Texto), QStringLiteral("NCM diferente"),
                         MB_YESNO | MB_ICONQUESTION) == IDYES;
    };
    if (Individual) {
        if (cdsSemelhantes.FieldByName(QStringLiteral("CLASS_FISCAL")).AsString() == NCM) return true;
        return perguntar("Atenção! O NCM do produto semelhante informado é diferente do NCM do produto principal. "
                         "Deseja continuar?");
    }
    TClientDataSet copia;
    copia.CloneCursor(cdsSemelhantes, true);
    for (copia.First(); !copia.Eof(); copia.Next()) {
        if (copia.FieldByName(QStringLiteral("CLASS_FISCAL")).AsString() == NCM) continue;
        return perguntar("Atenção! Existem produtos semelhantes com NCM diferente do NCM do produto principal. "
                         "Deseja continuar?");
    }
    return true;
}

bool TdmCadProdutos::ValidarNCMSemelhante(const QVariant& NCM) {
    const QString regime = EmpresaAtual ? EmpresaAtual->GetCRT().trimmed() : QString();
    const bool semNCM = Config && Config->GetPodeCadProdSemNCM();
    if (VarIsNull(NCM) && regime == u"3" && semNCM) return true;
    const QString texto = VarIsNull(NCM) ? QString() : NCM.toString();
    if (texto.size() != 0 && texto.size() != 2 && texto.size() != 8)
        dmCadProdutos_impl::Recusar(QString::fromUtf8("Código NCM inválido"));
    const QString codigo = texto.trimmed();
    if (!codigo.isEmpty()) {
        TNCM ncm(nullptr, FSessao.Contexto());
        if (!ncm.FindByKey(codigo) && OferecerCadastroNCM) OferecerCadastroNCM(codigo, CodigoProduto());
        if (!ncm.FindByKey(codigo))
            throw uAppCore::ERecNotFoundError(QString::fromUtf8("Código NCM não cadastrado."));
        return true;
    }
    if (regime != u"3") return true;
    const char* const normal = "Atenção! Empresas do regime de tributação Normal precisam informar o código NCM, pois "
                               "essa informação e necessária para gerar o SPED.";
    if (!semNCM) dmCadProdutos_impl::Recusar(QString::fromUtf8(normal));
    return Perguntar(OnPergunta, QString::fromUtf8(normal) + QStringLiteral(" Confirma gravar o produto sem informação?"),
                     QStringLiteral("Aviso"), MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) == IDYES;
}

void TdmCadProdutos::AplicarLista(TClientDataSet& Lista) {
    if (!Lista.Active()) return;
    Lista.CheckBrowseMode();
    if (Lista.ChangeCount() == 0) return;
    QString erro;
    Lista.OnReconcileError = [&erro](TClientDataSet&, EReconcileError& E, TUpdateKind, TReconcileAction& Acao) {
        if (erro.isEmpty()) erro = E.Message();
        Acao = raAbort;
    };
    int erros = 0;
    try {
        erros = Lista.ApplyUpdates(0);
    } catch (...) {
        Lista.OnReconcileError = nullptr;
        throw;
    }
    Lista.OnReconcileError = nullptr;
    if (erros > 0) throw EDatabaseError(erro.isEmpty() ? QString::fromUtf8("Erro aplicando alterações") : erro);
}

void TdmCadProdutos::Gravar() {
    TDataSet& d = FProdutos->GetDataSet();
    if (d.State() == dsEdit || d.State() == dsInsert) FProdutos->Post();
    // A save rolled back before left the row's change pending again.
    if (FProdutos->TemAlteracoesPendentes()) FProdutos->ApplyUpdates();
    for (TClientDataSet* c : {&cdsProdutosUnidades, &cdsSemelhantes, &cdsFornecedores, &cdsFCP}) AplicarLista(*c);
}
