#include "dmClientesMD.h"

#include <Travado.h>
#include <dmCEPs.h>
#include <dmCidades.h>
#include <dmConsulta.h>
#include <dmUsuarios.h>
#include <uAppCore.h>
#include <uAppCoreCampos.h>
#include <uAppCoreValidadores.h>

#include <SysUtils.h>
#include <Variants.h>

namespace dmClientesMD_impl {

// One nested detail: its query's field in the customer row, its table and
// the generator its keys come from.
struct TDetalhe {
    const char* Campo;
    const char* Tabela;
    const char* Gerador;
    const char* SQL;
};

// In the order a customer's details are deleted: attachments, references,
// employer, addresses, then the payment forms, so no row of any detail
// outlives its customer.
const TDetalhe Detalhes[] = {
    {"qryAnexos", "CLIENTE_ANEXOS", "CLIENTE_ANEXOS_IDGEN",
     "select a.id, a.cliente_id, a.usuario_id, a.descricao, a.conteudo, a.nome_arquivo, a.data_hora, "
     "u.anomeusuario\nfrom cliente_anexos a\nleft join usuarios u on (u.acodusuario = a.usuario_id)\n"
     "where a.cliente_id = :acodcliente\norder by a.data_hora, a.id"},
    {"qryRefComerciais", "CLIENTE_REF_COMERCIAIS", "CLIENTE_REF_COMERCIAIS_IDGEN",
     "select r.*\nfrom cliente_ref_comerciais r\nwhere r.cliente_id = :acodcliente\n"
     "order by r.data_hora_atual, r.id"},
    {"qryEmpregador", "CLIENTE_EMPREGADOR", "CLIENTE_EMPREGADOR_IDGEN",
     "select e.*\nfrom cliente_empregador e\nwhere e.cliente_id = :acodcliente\norder by e.id"},
    {"qryEnderecos", "CLIENTES_ENDERECOS", "CLIENTES_ENDERECOS_IDGEN",
     "select e.*, case e.tipo when 'R' then 'Residencial' when 'C' then 'Comercial' when 'F' then 'Faturamento' "
     "when 'O' then 'Outros' end desc_tipo, p.nome nome_pais\nfrom clientes_enderecos e\n"
     "left join paises p on (p.codigo = e.cod_pais)\nwhere e.cliente_id = :acodcliente\norder by e.id"},
    {"qryFormasPgto", "CLIENTE_FORMAS_PGTO", "CLIENTE_FORMAS_PGTO_IDGEN",
     "select f.id, f.cliente_id, f.pgto_id, p.descricao, case when p.codigo is null then null "
     "when p.linativo = 'T' then 'Sim' else 'Não' end linativo\nfrom cliente_formas_pgto f\n"
     "left join formas_pgto p on (p.codigo = f.pgto_id)\nwhere f.cliente_id = :acodcliente\n"
     "order by f.pgto_id, f.id"},
};

QString DescricaoTipo(const QString& Tipo) {
    const int i = QStringLiteral("RCFO").indexOf(Tipo);
    return Tipo.size() == 1 && i >= 0 ? TClientesMD::DescricoesTipoEndereco()[i] : QString();
}

// Flags of formas_pgto: 2 withheld from customers, 4 cash, 16 card.
constexpr int FlagReservada = 2;
constexpr int FlagAVista = 4;
constexpr int FlagCartao = 16;

void Recusar(const char* Mensagem) { throw uAppCore::EValidationError(QString::fromUtf8(Mensagem)); }

QVariant CodigoUsuarioLogado() { return UsuarioLogado ? UsuarioLogado->GetCodigo() : QVariant(); }

}  // namespace dmClientesMD_impl

TClientesMD::TClientesMD(QObject* Owner, TDBContext Ctx) : TClientes(Owner, Ctx) {
    using namespace dmClientesMD_impl;
    DSMD.setObjectName(QStringLiteral("DSMD"));
    DSMD.SetDataSet(&qryDados);
    TIBQuery* const consultas[] = {&qryAnexos, &qryRefComerciais, &qryEmpregador, &qryEnderecos, &qryFormasPgto};
    for (size_t i = 0; i < std::size(Detalhes); ++i) {
        TIBQuery& q = *consultas[i];
        q.setObjectName(QLatin1String(Detalhes[i].Campo));
        q.SetDatabase(qryDados.Database());
        q.SetTransaction(qryDados.Transaction());
        q.SQL().SetText(QString::fromUtf8(Detalhes[i].SQL));
        q.SetDataSource(&DSMD);
        q.ParamByName(QStringLiteral("acodcliente")).SetDataType(ftInteger);
        dspDados.AddNestedDetail(q, QLatin1String(Detalhes[i].Campo));
    }
    for (TIBQuery* q : {&qryRegioes, &qryCidades, &qryPaises}) {
        q->SetDatabase(qryDados.Database());
        q->SetTransaction(qryDados.Transaction());
    }
    qryRegioes.SQL().SetText(QStringLiteral("select * from regioes order by auf"));
    qryCidades.SQL().SetText(
        QStringLiteral("select cidade_cod_ibge, cidade_descricao from cidade where uf_cod_ibge = :acoduf "
                       "order by cidade_descricao"));
    qryCidades.ParamByName(QStringLiteral("acoduf")).SetDataType(ftInteger);
    qryPaises.SQL().SetText(QStringLiteral("select * from paises order by nome"));
    cdsRegioes.SetProvider(&dspRegioes);
    cdsCidades.SetProvider(&dspCidades);
    cdsPaises.SetProvider(&dspPaises);

    cdsDados.AfterOpen = [this](TDataSet& D) { cdsDadosAfterOpen(D); };
    cdsDados.BeforeDelete = [this](TDataSet& D) { cdsDadosBeforeDelete(D); };
    dspDados.OnGetTableName = [this](QObject* S, TDataSet& D, QString& T) {
        dspDadosGetTableName(S, D, T);
        for (size_t i = 0; i < std::size(Detalhes); ++i)
            if (D.objectName() == QLatin1String(Detalhes[i].Campo)) T = QLatin1String(Detalhes[i].Tabela);
    };
    cdsRegioes.AfterScroll = [this](TDataSet& D) { cdsRegioesAfterScroll(D); };
    ClientesMDCreate();
}

QStringList TClientesMD::DescricoesTipoEndereco() {
    return {QStringLiteral("Residencial"), QStringLiteral("Comercial"), QStringLiteral("Faturamento"),
            QStringLiteral("Outros")};
}

TClientesMD::~TClientesMD() {
    cdsRegioes.AfterScroll = nullptr;
    cdsDados.AfterOpen = nullptr;
    cdsDados.BeforeDelete = nullptr;
    cdsDados.Close();
    dspDados.OnGetTableName = nullptr;
}

void TClientesMD::ClientesMDCreate() {
    cdsRegioes.Open();
    cdsPaises.Open();
    cdsRegioesAfterScroll(cdsRegioes);
}

void TClientesMD::cdsRegioesAfterScroll(TDataSet&) {
    cdsCidades.Close();
    const QString uf = cdsRegioes.Active() && !cdsRegioes.IsEmpty()
                           ? cdsRegioes.FieldByName(QStringLiteral("acoduf")).AsString().trimmed()
                           : QString();
    TParam& p = qryCidades.ParamByName(QStringLiteral("acoduf"));
    bool numero = false;
    const int codigo = uf.toInt(&numero);
    if (numero)
        p.SetAsInteger(codigo);
    else
        p.Clear();
    cdsCidades.Open();
}

void TClientesMD::cdsDadosAfterOpen(TDataSet& DataSet) {
    qryDadosAfterOpen(DataSet);
    LigarDetalhes(DataSet);
    if (TField* f = DataSet.FindField(QStringLiteral("vendedor_id"))) f->OnValidate = [this](TField& F) {
            ValidarVendedor(F);
        };
    if (TField* f = DataSet.FindField(QStringLiteral("corretor_id"))) f->OnValidate = [this](TField& F) {
            ValidarCorretor(F);
        };
}

void TClientesMD::LigarDetalhes(TDataSet& DataSet) {
    using namespace dmClientesMD_impl;
    TClientDataSet** const sets[] = {&cdsAnexos, &cdsRefComerciais, &cdsEmpregador, &cdsEnderecos, &cdsFormasPgto};
    for (size_t i = 0; i < std::size(Detalhes); ++i) {
        const QString nome = QLatin1String(Detalhes[i].Campo);
        TField& aninhado = DataSet.FieldByName(nome);
        TClientDataSet& cds = cdsDados.NestedDataSet(nome);
        if (cds.DataSetField() != &aninhado) cds.SetDataSetField(&aninhado);
        *sets[i] = &cds;
        // A detail row changes only while its customer is in edit.
        cds.BeforeInsert = [this](TDataSet& D) { cdsDetalheBeforeChange(D); };
        cds.BeforeEdit = [this](TDataSet& D) { cdsDetalheBeforeChange(D); };
        cds.BeforeDelete = [this](TDataSet& D) { cdsDetalheBeforeChange(D); };
        for (const auto& campo : cds.Fields()) campo->SetRequired(false);
    }
    const auto validar = [](TDataSet& D, const char* Campo, std::function<void(TField&)> V) {
        if (TField* f = D.FindField(QLatin1String(Campo))) f->OnValidate = std::move(V);
    };
    const auto mudar = [](TDataSet& D, const char* Campo, std::function<void(TField&)> M) {
        if (TField* f = D.FindField(QLatin1String(Campo))) f->OnChange = std::move(M);
    };

    TClientDataSet& end = *cdsEnderecos;
    validar(end, "acep", TValidadorCampos::ValidarCEP);
    validar(end, "nnumero", TValidadorCampos::ValidarNumerico);
    mudar(end, "acep", [this](TField& F) { DSEnderecosDataChange(F); });
    mudar(end, "acidade", [this](TField& F) { cdsEnderecosACIDADEChange(F); });
    mudar(end, "cod_municipio", [this](TField& F) { cdsEnderecosCOD_MUNICIPIOChange(F); });
    mudar(end, "auf", [this](TField& F) { cdsEnderecosAUFChange(F); });
    // The display columns follow their codes, as the old look-up fields did.
    mudar(end, "tipo", [](TField& F) {
        F.DataSet()->FieldByName(QStringLiteral("desc_tipo")).SetAsString(DescricaoTipo(F.AsString().trimmed()));
    });
    mudar(end, "desc_tipo", [](TField& F) {
        const int i = TClientesMD::DescricoesTipoEndereco().indexOf(F.AsString().trimmed());
        TField& tipo = F.DataSet()->FieldByName(QStringLiteral("tipo"));
        const QString codigo = i < 0 ? QString() : QString(QStringLiteral("RCFO")[i]);
        if (!codigo.isEmpty() && tipo.AsString().trimmed() != codigo) tipo.SetAsString(codigo);
    });
    mudar(end, "cod_pais", [this](TField& F) {
        const QString codigo = F.AsString().trimmed();
        QVariant nome;
        if (!codigo.isEmpty() && cdsPaises.Locate(QStringLiteral("codigo"), codigo, {}))
            nome = cdsPaises.FieldByName(QStringLiteral("nome")).Value();
        F.DataSet()->FieldByName(QStringLiteral("nome_pais")).SetValue(nome);
    });
    end.OnNewRecord = [this](TDataSet& D) { cdsEnderecosNewRecord(D); };
    end.BeforePost = [this](TDataSet& D) { cdsEnderecosBeforePost(D); };

    TClientDataSet& emp = *cdsEmpregador;
    validar(emp, "acep", TValidadorCampos::ValidarCEP);
    validar(emp, "afone", TValidadorCampos::ValidarTelefone);
    validar(emp, "afax", TValidadorCampos::ValidarTelefone);
    validar(emp, "acgc", [this](TField& F) { ValidarCNPJEmpregador(F); });
    validar(emp, "aemail", TValidadorCampos::ValidarEmail);
    validar(emp, "aenderecoweb", TValidadorCampos::ValidarURL);
    validar(emp, "nnumero", TValidadorCampos::ValidarNumerico);
    mudar(emp, "acep", [this](TField& F) { DSEmpregadorDataChange(F); });
    emp.OnNewRecord = [this](TDataSet& D) { cdsEmpregadorNewRecord(D); };

    TClientDataSet& ref = *cdsRefComerciais;
    validar(ref, "fone", TValidadorCampos::ValidarTelefone);
    validar(ref, "cliente_desde", TValidadorCampos::ValidarData);
    validar(ref, "data_ult_compra", TValidadorCampos::ValidarData);
    validar(ref, "vr_maior_compra", TValidadorCampos::ValidarValor);
    validar(ref, "limite_credito", TValidadorCampos::ValidarValor);
    ref.OnNewRecord = [this](TDataSet& D) { cdsRefComerciaisNewRecord(D); };

    TClientDataSet& fp = *cdsFormasPgto;
    fp.SetIndexFieldNames(QStringLiteral("pgto_id"));
    if (TField* f = fp.FindField(QStringLiteral("pgto_id"))) {
        // "7" is form "07"; an empty text clears the code.
        f->OnSetText = [](TField& F, const QString& Texto) {
            const QString t = Texto.trimmed();
            if (t.isEmpty()) {
                F.Clear();
                return;
            }
            bool numero = false;
            const int n = t.toInt(&numero);
            if (!numero || n < 0 || n > 99)
                throw uAppCore::EValidationError(QString::fromUtf8("Código da forma de pagamento inválido: %1").arg(t));
            F.SetAsString(QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')));
        };
        f->OnChange = [this](TField& F) { DSFormasPgtoDataChange(F); };
    }
}

void TClientesMD::cdsDetalheBeforeChange(TDataSet&) {
    if (cdsDados.State() == dsBrowse && !cdsDados.IsEmpty()) cdsDados.Edit();
}

void TClientesMD::cdsDadosBeforeDelete(TDataSet&) {
    for (TClientDataSet* d : {cdsAnexos, cdsRefComerciais, cdsEmpregador, cdsEnderecos, cdsFormasPgto}) {
        if (!d || !d->Active()) continue;
        d->First();
        while (!d->IsEmpty()) d->Delete();
    }
}

void TClientesMD::cdsEnderecosNewRecord(TDataSet& DataSet) {
    FAtualizandoEndereco = true;
    try {
        DataSet.FieldByName(QStringLiteral("cod_pais")).SetAsString(QStringLiteral("1058"));
        DataSet.FieldByName(QStringLiteral("nnumero")).SetAsInteger(0);
        DataSet.FieldByName(QStringLiteral("tipo")).SetAsString(QStringLiteral("R"));
        DataSet.FieldByName(QStringLiteral("principal")).SetAsString(QStringLiteral("F"));
    } catch (...) {
        FAtualizandoEndereco = false;
        throw;
    }
    FAtualizandoEndereco = false;
}

void TClientesMD::cdsEmpregadorNewRecord(TDataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("data_hora_atual")).SetAsDateTime(Now());
    DataSet.FieldByName(QStringLiteral("nnumero")).SetAsInteger(0);
    DataSet.FieldByName(QStringLiteral("cliente_id")).SetValue(GetCodigo());
    DataSet.FieldByName(QStringLiteral("usuario_id")).SetValue(dmClientesMD_impl::CodigoUsuarioLogado());
}

void TClientesMD::cdsRefComerciaisNewRecord(TDataSet& DataSet) {
    DataSet.FieldByName(QStringLiteral("data_hora_atual")).SetAsDateTime(Now());
    DataSet.FieldByName(QStringLiteral("vr_maior_compra")).SetAsInteger(0);
    DataSet.FieldByName(QStringLiteral("limite_credito")).SetAsInteger(0);
    DataSet.FieldByName(QStringLiteral("cliente_id")).SetValue(GetCodigo());
    DataSet.FieldByName(QStringLiteral("usuario_id")).SetValue(dmClientesMD_impl::CodigoUsuarioLogado());
}

void TClientesMD::ValidarCNPJEmpregador(TField& Field) {
    if (ValidacoesDesligadas) return;
    const QString cnpj = Field.AsString().trimmed();
    if (!cnpj.isEmpty()) TCNPJ::Validar(cnpj, false);
}

bool TClientesMD::PreencherPorCEP(TDataSet& Dados, const QString& Sufixo, bool ComPais) {
    const auto coluna = [&Sufixo](const char* Nome) { return QLatin1String(Nome) + Sufixo; };
    return PreencherPorCEP(Ctx, Dados, Dados.FieldByName(coluna("acep")).AsString().trimmed(),
                           {coluna("aendereco"), coluna("abairro"), coluna("auf"), coluna("acidade"),
                            coluna("cod_municipio"), ComPais ? coluna("cod_pais") : QString()});
}

bool TClientesMD::PreencherPorCEP(TDBContext Ctx, TDataSet& Dados, const QString& CEP, const TColunasEndereco& Colunas) {
    TCEPS ceps(nullptr, Ctx);
    const bool achou = !CEP.trimmed().isEmpty() && ceps.FindByKey(CEP.trimmed());
    const auto por = [&](const QString& Coluna, const QString& Valor) {
        TField& f = Dados.FieldByName(Coluna);
        if (achou)
            f.SetAsString(Valor);
        else
            f.Clear();
    };
    por(Colunas.Endereco, achou ? ceps.GetLogradouroCompleto() : QString());
    por(Colunas.Bairro, achou ? ceps.GetBairro() : QString());
    por(Colunas.UF, achou ? ceps.GetUF() : QString());
    por(Colunas.Cidade, achou ? ceps.GetCidade() : QString());
    por(Colunas.CodMunicipio, achou ? ceps.GetCodMunicipio() : QString());
    if (!Colunas.Pais.isEmpty()) por(Colunas.Pais, QStringLiteral("1058"));
    return achou;
}

void TClientesMD::DSEnderecosDataChange(TField& Field) {
    if (Field.AsString().trimmed().isEmpty()) return;
    TDataSet& d = *Field.DataSet();
    Travado(FAtualizandoEndereco, [&] { PreencherPorCEP(d, QString(), true); });
}

void TClientesMD::cdsEnderecosACIDADEChange(TField& Field) {
    if (FAtualizandoEndereco) return;
    TDataSet& d = *Field.DataSet();
    Travado(FAtualizandoEndereco, [&] {
        TField& municipio = d.FieldByName(QStringLiteral("cod_municipio"));
        const QString cidade = Field.AsString().trimmed();
        if (cidade.isEmpty()) {
            municipio.Clear();
            return;
        }
        IConsultaPtr Q = NovaConsultaNoContexto();
        Q->GetSQL().SetText(
            QStringLiteral("select cidade_cod_ibge from cidade where cidade_descricao = :cidade_descricao and "
                           "uf_cod_ibge = :uf_cod_ibge"));
        Q->ParamByName(QStringLiteral("cidade_descricao")).SetAsString(cidade);
        Q->ParamByName(QStringLiteral("uf_cod_ibge"))
            .SetAsInteger(TUFs::CodigoIBGE(d.FieldByName(QStringLiteral("auf")).AsString().trimmed()));
        Q->Open();
        if (Q->IsEmpty())
            municipio.Clear();
        else
            municipio.SetValue(Q->Fields()[0].Value());
    });
}

void TClientesMD::cdsEnderecosCOD_MUNICIPIOChange(TField& Field) {
    if (FAtualizandoEndereco) return;
    TDataSet& d = *Field.DataSet();
    Travado(FAtualizandoEndereco, [&] {
        TField& uf = d.FieldByName(QStringLiteral("auf"));
        TField& cidade = d.FieldByName(QStringLiteral("acidade"));
        const QString codigo = Field.AsString().trimmed();
        IConsultaPtr Q;
        if (!codigo.isEmpty()) {
            Q = NovaConsultaNoContexto();
            Q->GetSQL().SetText(
                QStringLiteral("select c.cidade_descricao, r.auf from cidade c inner join regioes r on "
                               "(c.uf_cod_ibge = r.acoduf) where cidade_cod_ibge = :cidade_cod_ibge "));
            Q->ParamByName(QStringLiteral("cidade_cod_ibge")).SetAsString(codigo);
            Q->Open();
        }
        if (!Q || Q->IsEmpty()) {
            uf.Clear();
            cidade.Clear();
            return;
        }
        uf.SetValue(Q->FieldByName(QStringLiteral("auf")).Value());
        cidade.SetValue(Q->FieldByName(QStringLiteral("cidade_descricao")).Value());
    });
}

void TClientesMD::cdsEnderecosAUFChange(TField& Field) {
    if (FAtualizandoEndereco) return;
    TDataSet& d = *Field.DataSet();
    Travado(FAtualizandoEndereco, [&] {
        d.FieldByName(QStringLiteral("acidade")).Clear();
        d.FieldByName(QStringLiteral("cod_municipio")).Clear();
    });
}

void TClientesMD::DSEmpregadorDataChange(TField& Field) {
    const QString cep = Field.AsString().trimmed();
    if (cep.isEmpty()) return;
    TDataSet& d = *Field.DataSet();
    TCEPS ceps(nullptr, Ctx);
    if (ceps.FindByKey(cep)) {
        d.FieldByName(QStringLiteral("aendereco")).SetAsString(ceps.GetLogradouroCompleto());
        d.FieldByName(QStringLiteral("abairro")).SetAsString(ceps.GetBairro());
        d.FieldByName(QStringLiteral("acidade")).SetAsString(ceps.GetCidade());
        d.FieldByName(QStringLiteral("auf")).SetAsString(ceps.GetUF());
        return;
    }
    for (const char* campo : {"aendereco", "abairro", "acidade", "auf"}) d.FieldByName(QLatin1String(campo)).Clear();
}

void TClientesMD::DSFormasPgtoDataChange(TField& Field) {
    TDataSet& d = *Field.DataSet();
    TField& descricao = d.FieldByName(QStringLiteral("descricao"));
    TField& inativo = d.FieldByName(QStringLiteral("linativo"));
    const QString codigo = Field.AsString().trimmed();
    IConsultaPtr Q;
    if (!codigo.isEmpty()) {
        Q = NovaConsultaNoContexto();
        Q->GetSQL().SetText(QStringLiteral("select descricao, linativo from formas_pgto where codigo = :codigo"));
        Q->ParamByName(QStringLiteral("codigo")).SetAsString(codigo);
        Q->Open();
    }
    if (!Q || Q->IsEmpty()) {
        descricao.Clear();
        inativo.Clear();
        return;
    }
    descricao.SetValue(Q->FieldByName(QStringLiteral("descricao")).Value());
    inativo.SetAsString(Q->FieldByName(QStringLiteral("linativo")).AsString() == u"T" ? QStringLiteral("Sim")
                                                                                       : QString::fromUtf8("Não"));
}

void TClientesMD::cdsEnderecosBeforePost(TDataSet& DataSet) {
    using dmClientesMD_impl::Recusar;
    if (!TCidades::ExisteMunicipioNaUF(DataSet.FieldByName(QStringLiteral("acidade")).AsString(),
                                       DataSet.FieldByName(QStringLiteral("auf")).AsString()))
        Recusar("O município não corresponde a UF informada e/ou é inválido. Verifique e tente novamente.");
    IConsultaPtr Q = NovaConsultaNoContexto();
    Q->GetSQL().SetText(QStringLiteral("select count(*) from paises where nome = :nome"));
    Q->ParamByName(QStringLiteral("nome")).SetAsString(DataSet.FieldByName(QStringLiteral("nome_pais")).AsString());
    Q->Open();
    if (Q->Fields()[0].AsInteger() < 1) Recusar("País informado inválido. Verifique e tente novamente.");
}

void TClientesMD::IncluirFormasPgtoAVista() {
    using namespace dmClientesMD_impl;
    TClientDataSet& lista = *cdsFormasPgto;
    IConsultaPtr Q = NovaConsultaNoContexto();
    Q->GetSQL().SetText(
        QStringLiteral("select f.codigo, f.flags from formas_pgto f where f.linativo = 'F' and "
                       "bin_and(f.flags, :reservada) = 0 order by f.codigo"));
    Q->ParamByName(QStringLiteral("reservada")).SetAsInteger(FlagReservada);
    Q->Open();
    for (; !Q->Eof(); Q->Next()) {
        const int flags = Q->FieldByName(QStringLiteral("flags")).AsInteger();
        if (!(flags & (FlagAVista | FlagCartao))) continue;
        const QString codigo = Q->FieldByName(QStringLiteral("codigo")).AsString().trimmed();
        if (lista.Locate(QStringLiteral("pgto_id"), codigo, {})) continue;
        lista.Append();
        lista.FieldByName(QStringLiteral("pgto_id")).SetAsString(codigo);
        lista.Post();
    }
}

void TClientesMD::dspDadosBeforeUpdateRecord(QObject* Sender, TDataSet& SourceDS, TDeltaDataSet& DeltaDS,
                                             TUpdateKind UpdateKind, bool& Applied) {
    using namespace dmClientesMD_impl;
    TClientes::dspDadosBeforeUpdateRecord(Sender, SourceDS, DeltaDS, UpdateKind, Applied);
    if (&SourceDS == &qryDados || UpdateKind != ukInsert || !DeltaDS.Master()) return;
    TField& cliente = DeltaDS.Master()->FieldByName(QStringLiteral("acodcliente"));
    QVariant codigo = cliente.NewValue();
    if (VarIsClear(codigo)) codigo = cliente.OldValue();  // the customer's code did not change
    DeltaDS.FieldByName(QStringLiteral("cliente_id")).SetNewValue(codigo);
    TField& id = DeltaDS.FieldByName(QStringLiteral("id"));
    if (!VarIsClear(id.NewValue())) return;
    for (const TDetalhe& d : Detalhes) {
        if (SourceDS.objectName() != QLatin1String(d.Campo)) continue;
        IConsultaPtr Q = NovaConsultaNoContexto();
        Q->GetSQL().SetText(QStringLiteral("select gen_id(%1, 1) from rdb$database").arg(QLatin1String(d.Gerador)));
        Q->Open();
        id.SetNewValue(Q->Fields()[0].AsInteger());
    }
}
