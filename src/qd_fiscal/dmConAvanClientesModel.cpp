#include "dmConAvanClientesModel.h"

#include <DateUtils.h>
#include <dmConnection.h>
#include <ztFunc.h>
#include <uAppCore.h>
#include <uConsultasCompras.h>

namespace dmConAvanClientesModel_impl {

const char* const CamposClientes =
    "c.acodcliente codigo, c.anome nome, c.aapelido apelido, coalesce(c.acgc, c.acpf) cpf_cnpj, "
    "coalesce(c.acgf, c.arg) ie_rg, c.vendedor_id cod_vendedor, v.anome nome_vendedor, "
    "c.corretor_id cod_corretor, cor.anome nome_corretor, "
    "c.aendereco endereco, c.abairro bairro, c.acidade cidade, c.auf uf, c.cod_municipio, c.nnumero numero, "
    "c.acep cep, c.aendereco2 endereco2, c.abairro2 bairro2, c.acidade2 cidade2, c.auf2 uf2, "
    "c.cod_municipio2, c.nnumero2 numero2, c.acep2 cep2, c.dnascimento data_nasc, c.aemail email, "
    "c.acelular celular, c.whatsapp, c.email_nfe, c.ddataultimacompra data_ult_cpa, "
    "c.nvalorultcompra vr_ult_cpa, c.dcadastro data_cad, "
    "coalesce(trim(cast(c.observacoes as varchar(10000) character set ISO8859_1) collate PT_BR), '') observacoes, "
    "case c.classe_abc when 'A' then 'Preço A' when 'B' then 'Preço B' when 'C' then 'Preço de Varejo' end "
    "desc_tabela_precos, "
    "case when c.bloqueado = 'T' then 'Sim' else 'Não' end bloqueado, "
    "case when c.contribuinte_ipi = 'T' then 'Sim' else 'Não' end contribuinte_ipi, "
    "case when c.atipo = 'J' then 'Jurídica' else 'Física' end tipo_pessoa, "
    "case when c.linativo = 'T' then 'Sim' else 'Não' end desc_inativo, "
    "case c.tipo_cadastro when 'N' then 'Normal' when 'C' then 'Convênio' when 'Q' then 'Emitente de Cheque' end "
    "tipo_cadastro, "
    "case c.sexo when 'M' then 'Masculino' when 'F' then 'Feminino' else 'Não Informado' end desc_sexo, "
    "case c.ind_ie when '1' then 'Contribuinte ICMS' when '2' then 'Contribuinte ISENTO' "
    "when '9' then 'Não Contribuinte' end desc_ind_ie, "
    "case c.crt when '1' then 'Simples Nacional' when '2' then 'Simples Nacional - 2' when '3' then 'Normal' end "
    "reg_trib, "
    "c.afone fone, ct.bloqueada conta_bloqueada, ct.motivo motivo_bloqueio_conta, "
    "case ct.bloqueada when 'T' then 'Sim' when 'F' then 'Não' end desc_conta_bloqueada";

// Sellers join by their key; a customer may hold several accounts, and only the first of each blocked
// state and motive is joined: the rows a distinct over the whole result gave, without reading and
// sorting every match before the first row is shown.
const char* const TabelasClientes =
    "cliente c  left join vendedores v on (c.vendedor_id = v.acodvendedor)  left join vendedores cor on "
    "(c.corretor_id = cor.acodvendedor)  left join contas ct on (c.acodcliente = ct.cliente_id and not exists "
    "(select 1 from contas ca where ca.cliente_id = ct.cliente_id and ca.id < ct.id and ca.bloqueada is not "
    "distinct from ct.bloqueada and ca.motivo is not distinct from ct.motivo))";

const char* const ColunasBusca[] = {"c.acodcliente", "c.anome", "c.aapelido", "c.acpf",
                                    "c.acgc",        "c.afone", "c.acidade",  "c.aendereco"};
const char* const Operadores[] = {"=", ">", "<", ">=", "<=", "<>"};

QString TextoCli(const char* Texto) { return QString::fromUtf8(Texto); }

QString Operador(int Op) {
    if (Op < TConAvanClientesModel::opIgual || Op > TConAvanClientesModel::opEntre)
        throw uAppCore::EValidationError(TextoCli("O operador de comparação informado é inválido"));
    return QLatin1String(Operadores[Op]);
}

// A date filter: "=" as the whole day (as dates, or as date-times when
// DiaComHoras), "Entre" from the first day's start to the last day's end,
// the others against the day.
QString CondicaoData(TParams& P, const QString& Coluna, const QString& Nome, int Op, TDateTime Ini, TDateTime Fin,
                     bool DiaComHoras) {
    if (Ini == 0 || (Op == TConAvanClientesModel::opEntre && Fin == 0))
        throw uAppCore::EValidationError(TextoCli("Informe um período válido e tente novamente"));
    const QString ini = Nome + QStringLiteral("_ini"), fin = Nome + QStringLiteral("_fin");
    if (Op == TConAvanClientesModel::opEntre || (Op == TConAvanClientesModel::opIgual && DiaComHoras)) {
        P.CreateParam(ftDateTime, ini).SetAsDateTime(StartOfTheDay(Ini));
        P.CreateParam(ftDateTime, fin).SetAsDateTime(EndOfTheDay(Op == TConAvanClientesModel::opEntre ? Fin : Ini));
    } else if (Op == TConAvanClientesModel::opIgual) {
        P.CreateParam(ftDate, ini).SetAsDate(DateOf(Ini));
        P.CreateParam(ftDate, fin).SetAsDate(DateOf(Ini));
    } else {
        P.CreateParam(ftDate, Nome).SetAsDate(DateOf(Ini));
        return Coluna + u' ' + Operador(Op) + QStringLiteral(" :") + Nome;
    }
    return Coluna + QStringLiteral(" between :") + ini + QStringLiteral(" and :") + fin;
}

}  // namespace dmConAvanClientesModel_impl

using namespace dmConAvanClientesModel_impl;

QString FormatarCpfCnpj(const QString& Numero) {
    const QString n = Numero.trimmed();
    if (n.isEmpty()) return n;
    return AplicarMascara(n.size() == 11 ? QStringLiteral("999.999.999-99;0; ") : QStringLiteral("99.999.999/9999-99;0; "),
                          n);
}

TConAvanClientesModel::TConAvanClientesModel(QObject* Owner) : QObject(Owner) {
    setObjectName(QStringLiteral("ConAvanClientesModel"));
    for (TztIBQuery* q : {&qryDados, &qryQtde})
        if (Connection) {
            q->SetDatabase(&Connection->GetDatabase());
            q->SetTransaction(&Connection->GetTransaction());
        }
    qryDados.setObjectName(QStringLiteral("qryDados"));
    qryDados.Campos = QString::fromUtf8(CamposClientes);
    qryDados.Tabelas = QString::fromLatin1(TabelasClientes);
    // The code order the distinct result had, read along the key's index.
    qryDados.Ordem = QStringLiteral("c.acodcliente");
    qryQtde.setObjectName(QStringLiteral("qryQtde"));
    qryQtde.Campos = QStringLiteral("count(*) as qtd");
    qryQtde.Tabelas = QString::fromLatin1(TabelasClientes);
    dspDados.setObjectName(QStringLiteral("dspDados"));
    dspDados.SetOptions(poIncFieldProps);
    cdsDados.setObjectName(QStringLiteral("cdsDados"));
    cdsDados.SetProvider(&dspDados);
    cdsDados.SetPacketRecords(100);
    cdsDados.SetReadOnly(true);
    cdsDados.AfterOpen = [this](TDataSet& D) { cdsDadosAfterOpen(D); };
}

TConAvanClientesModel::~TConAvanClientesModel() {
    cdsDados.Close();
    qryQtde.Close();
}


void TConAvanClientesModel::MontarCondicoes() {
    const TFiltros& f = Filtros;
    TStringList& c = qryDados.Condicoes;
    c.Clear();
    TParams& p = cdsDados.Params();
    p.Clear();
    const auto igual = [&](const char* Coluna, const char* Nome, const QString& Valor) {
        if (Valor.isEmpty()) return;
        c.Add(QLatin1String(Coluna) + QStringLiteral(" = :") + QLatin1String(Nome));
        p.CreateParam(ftString, QLatin1String(Nome)).SetAsString(Valor);
    };
    const auto comeca = [&](const QString& Coluna, const char* Nome, const QString& Texto) {
        if (Texto.trimmed().isEmpty()) return;
        c.Add(Coluna + QStringLiteral(" like :") + QLatin1String(Nome));
        p.CreateParam(ftString, QLatin1String(Nome)).SetAsString(Texto + u'%');
    };
    const auto inteiro = [&](const QString& Condicao, const char* Nome, int Valor) {
        c.Add(Condicao + QStringLiteral(" :") + QLatin1String(Nome));
        p.CreateParam(ftInteger, QLatin1String(Nome)).SetAsInteger(Valor);
    };

    const QString texto = f.TextoBusca.trimmed().toUpper();
    if (!texto.isEmpty()) {
        if (f.CampoBusca < cbCodigo || f.CampoBusca > cbEndereco)
            throw uAppCore::EValidationError(TextoCli("O campo de pesquisa informado é inválido"));
        if (f.CampoBusca == cbCodigo) {
            bool ok = false;
            const int codigo = texto.toInt(&ok);
            if (!ok) throw uAppCore::EValidationError(TextoCli("Informe um código de cliente válido e tente novamente"));
            inteiro(QStringLiteral("c.acodcliente ="), "busca", codigo);
        } else {
            comeca(QLatin1String(ColunasBusca[f.CampoBusca]), "busca", texto);
        }
    }
    if (f.FiltrarDtCadastro)
        c.Add(CondicaoData(p, QStringLiteral("c.dcadastro"), QStringLiteral("dt_cad"), f.OperadorDtCadastro,
                           f.DtCadastroIni, f.DtCadastroFin, false));
    if (f.FiltrarVrUltCompra) {
        if (f.OperadorVrUltCompra == opEntre) {
            c.Add(QStringLiteral("c.nvalorultcompra between :vr_ult_cpa and :vr_ult_cpa_fin"));
            p.CreateParam(ftBCD, QStringLiteral("vr_ult_cpa_fin")).SetAsBCD(f.VrUltCompraFin);
        } else {
            c.Add(QStringLiteral("c.nvalorultcompra ") + Operador(f.OperadorVrUltCompra) +
                  QStringLiteral(" :vr_ult_cpa"));
        }
        p.CreateParam(ftBCD, QStringLiteral("vr_ult_cpa")).SetAsBCD(f.VrUltCompra);
    }
    if (f.FiltrarDtUltCompra)
        c.Add(CondicaoData(p, QStringLiteral("c.ddataultimacompra"), QStringLiteral("dt_ult_cpa"),
                           f.OperadorDtUltCompra, f.DtUltCompraIni, f.DtUltCompraFin, true));
    if (f.Vendedor != 0) inteiro(QStringLiteral("c.vendedor_id ="), "vendedor", f.Vendedor);
    if (f.Corretor != 0) inteiro(QStringLiteral("c.corretor_id ="), "corretor", f.Corretor);
    comeca(QStringLiteral("c.abairro"), "bairro", f.Bairro);
    comeca(QStringLiteral("c.acidade"), "cidade", f.Cidade);
    igual("c.auf", "uf", f.UF);
    igual("c.tipo_cadastro", "tipo_cadastro", f.TipoCadastro);
    igual("c.atipo", "tipo_pessoa", f.TipoPessoa);
    igual("c.crt", "crt", f.CRT);
    igual("c.contribuinte_ipi", "contribuinte_ipi", f.ContribuinteIPI);
    igual("c.ind_ie", "ind_ie", f.IndicadorIE);
    if (f.MesAniversario != 0) {
        if (f.MesAniversario < 1 || f.MesAniversario > 12 || f.DiaAniversario < 0 || f.DiaAniversario > 31)
            throw uAppCore::EValidationError(TextoCli("Informe um dia e um mês de aniversário válidos"));
        inteiro(QStringLiteral("extract(month from c.dnascimento) ="), "mes_aniv", f.MesAniversario);
        if (f.DiaAniversario != 0)
            inteiro(QStringLiteral("extract(day from c.dnascimento) ="), "dia_aniv", f.DiaAniversario);
    }
    igual("c.bloqueado", "bloqueado", f.Bloqueado);
    if (f.SoInativos) c.Add(QStringLiteral("c.linativo = 'T'"));
    igual("c.classe_abc", "classe_abc", f.TabelaPrecos);
    if (f.ContaBloqueada) {
        c.Add(QStringLiteral("ct.bloqueada = 'T'"));
        comeca(QStringLiteral("ct.motivo"), "motivo", f.MotivoBloqueio);
    }
}

bool TConAvanClientesModel::Pesquisar() {
    MontarCondicoes();
    qryDados.MontarSQL();
    qryQtde.Close();
    qryQtde.Condicoes.Clear();
    const QString where = qryDados.MontarWhere();
    if (!where.isEmpty()) qryQtde.Condicoes.Add(where);
    qryQtde.MontarSQL();
    qryQtde.Params().AssignValues(cdsDados.Params());
    cdsDados.Close();
    cdsDados.Open();
    // The count reads every match: it waits until someone asks.
    return !cdsDados.IsEmpty();
}

int TConAvanClientesModel::Qtde() {
    if (!cdsDados.Active()) return 0;
    if (!qryQtde.Active()) qryQtde.Open();
    return qryQtde.FieldByName(QStringLiteral("qtd")).AsInteger();
}

void TConAvanClientesModel::cdsDadosAfterOpen(TDataSet& D) {
    FormatarCampos(D, {{"codigo", "0000000"},
                       {"cod_vendedor", "000"},
                       {"cod_corretor", "000"},
                       {"data_nasc", "dd/mm/yyyy"},
                       {"data_cad", "dd/mm/yyyy"},
                       {"data_ult_cpa", "dd/mm/yyyy"},
                       {"vr_ult_cpa", ",0.00"}});
    D.FieldByName(QStringLiteral("cpf_cnpj")).OnGetText = [](TField& Campo, QString& Texto, bool) {
        Texto = FormatarCpfCnpj(Campo.AsString());
    };
}

QString TConAvanClientesModel::NomeVendedor(int Codigo) {
    TztIBQuery q;
    q.SetDatabase(&Connection->GetDatabase());
    q.SetTransaction(&Connection->GetTransaction());
    q.SQL().SetText(QStringLiteral("select anome from vendedores where acodvendedor = :codigo"));
    q.Params().ParamByName(QStringLiteral("codigo")).SetAsInteger(Codigo);
    q.Open();
    return q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("anome")).AsString().trimmed();
}
