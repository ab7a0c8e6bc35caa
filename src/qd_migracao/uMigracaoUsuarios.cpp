// Sellers, users, stations and fiscal printers; accountants, accounts,
// payment terms and payment profiles.
//
// The target statements name only the columns our tables have: what the
// older registry kept and we no longer do (the fiscal printers' software
// data, the accounts' main-account mark, the terms' discount) is read and
// left behind.
#include "uDatabaseMigration.h"
#include "uMigracaoComum.h"

#include <DB.h>
#include <DateUtils.h>
#include <IBSQL.h>
#include <SysUtils.h>
#include <Variants.h>
#include <dmConnection.h>
#include <dmEmpresas.h>
#include <dmUsuarios.h>
#include <uEmpresaAtual.h>
#include <ztFunc.h>

#include <QHash>

using namespace Migracao;

namespace MigracaoUsuarios_impl {

// The rights the older installation had under programs whose meaning this
// one changed: they are not carried over, and the closing permissions step
// gives those users the program switched off.
const QStringList ProgramasNaoMigrados{
    QStringLiteral("ALTER_IDENT_PRO"), QStringLiteral("CADMAPARESUMO"), QStringLiteral("CAD_ECF"),
    QStringLiteral("FAZERREFORCO"),    QStringLiteral("FAZERSANGRIA"),  QStringLiteral("LANFATURAS"),
    QStringLiteral("PRODSEMSAIDAN"),   QStringLiteral("RELANAVENDAS"),  QStringLiteral("RELSINTVENDAS"),
    QStringLiteral("S_CANC_ESTO_OS")};

// The database layer reads a null column as an empty variant, which the
// migrator's Coalesce and NullIf take for a value: these two treat it as Null.
QVariant NuloSeIgual(const QVariant& Valor, const QVariant& Comparado) {
    return Nulo(Valor) || Valor == Comparado ? QVariant() : Valor;
}



// A text parameter; a null value stays null.
void ComoTexto(TParams& Destino, const char* Nome, const QVariant& Valor) {
    TParam& p = Destino.ParamByName(QLatin1String(Nome));
    if (Nulo(Valor))
        p.SetValue(QVariant());
    else
        p.SetAsString(VarToStr(Valor));
}

// Notes that are blank after trimming are no notes.
void TextoOuNulo(TParams& Destino, const char* Nome, const QVariant& Valor) {
    const QString t = VarToStr(Valor).trimmed();
    ComoTexto(Destino, Nome, t.isEmpty() ? QVariant() : QVariant(t));
}

// The older installation kept a user's password scrambled, a form anyone
// can reverse; our table keeps a salted hash. The clear text never reaches
// the target: it is hashed on the way. A hash already there stays.
QVariant SenhaGuardada(const QVariant& Origem) {
    const QString s = VarToStr(Origem);
    if (s.isEmpty() || s.startsWith(QLatin1String("pbkdf2$"))) return Origem;
    return TCustomUsuarios::HashSenha(Desembaralhar(s));
}

// The payment methods the target receives are numbered its own way, and a
// method whose code the target had stays the target's: the source's id of a
// method becomes the id the target holds for the same code.
QHash<int, int> IdsFormasPgto(IConnectionSession& Origem, IConnectionSession& Destino) {
    QHash<QString, int> porCodigo;
    auto d = Comando(Destino, {QStringLiteral("select codigo, id from formas_pgto order by id")});
    for (d->ExecQuery(); !d->Eof(); d->Next()) {
        const QString codigo = d->Fields()[0].AsString().trimmed();
        if (!porCodigo.contains(codigo)) porCodigo.insert(codigo, d->Fields()[1].Value().toInt());
    }
    QHash<int, int> ids;
    auto o = Comando(Origem, {QStringLiteral("select id, codigo from formas_pgto")});
    for (o->ExecQuery(); !o->Eof(); o->Next()) {
        const auto achado = porCodigo.constFind(o->Fields()[1].AsString().trimmed());
        if (achado != porCodigo.cend()) ids.insert(o->Fields()[0].Value().toInt(), *achado);
    }
    return ids;
}

}  // namespace MigracaoUsuarios_impl

using namespace MigracaoUsuarios_impl;

void TDatabaseMigrator::RegistrarPassosUsuarios() {
    Ligar("ImportarVendedores", [this] { ImportarVendedores(); });
    Ligar("ImportarUsuarios", [this] { ImportarUsuarios(); });
    Ligar("ImportarEstacoes", [this] { ImportarEstacoes(); });
    Ligar("ImportarECFs", [this] { ImportarECFs(); });
    Ligar("ImportarContabilistas", [this] { ImportarContabilistas(); });
    Ligar("ImportarContas", [this] { ImportarContas(); });
    Ligar("ImportarPrazos", [this] { ImportarPrazos(); });
    Ligar("ImportarPerfisPgto", [this] { ImportarPerfisPgto(); });
}

void TDatabaseMigrator::ImportarVendedores() {
    // A seller of the company's own state is written without one, as the
    // registry screens keep them.
    const QString uf = UFEmpresaAtual();
    const TDateTime agora = Now();
    TPassoTabela p;
    p.Controle = QStringLiteral("VENDEDORES");
    p.Texto = QStringLiteral("Importando vendedores...");
    p.Origem = {QStringLiteral("select v.*,  trim(substring(v.observacoes from 1 for 5000)) observacoes_memo  from "
                               "vendedores v order by acodvendedor")};
    p.Destino = {
        QStringLiteral("update or insert into vendedores"),
        QStringLiteral("(acodvendedor, anome, aapelido, aendereco, acidade, abairro, auf, acep, afone, aemail,"),
        QStringLiteral(" asite, acontato, atipo, acgc, acpf, arg, ncomissao, acgf, cargo_id, gfoto,"),
        QStringLiteral(" acodempresa, observacoes, inativo, atipo_vendedor, data_nasc, acodcorretor, conta_id,"),
        QStringLiteral(" ncomissao_prazo, asenha, cod_municipio, "),
        QStringLiteral(" dcadastro, whatsapp, instagram, facebook, sexo, twitter, acodfornecedor, freq_pgto_fatura)"),
        QStringLiteral("values"),
        QStringLiteral("(:acodvendedor, :anome, :aapelido, :aendereco, :acidade, :abairro, :auf, :acep, :afone, "
                       ":aemail,"),
        QStringLiteral(" :asite, :acontato, :atipo, :acgc, :acpf, :arg, :ncomissao, :acgf, :cargo_id, :gfoto,"),
        QStringLiteral(" :acodempresa, :observacoes, :inativo, :atipo_vendedor, :data_nasc, :acodcorretor, :conta_id,"),
        QStringLiteral(" :ncomissao_prazo, :asenha, :cod_municipio, "),
        QStringLiteral(" :dcadastro, :whatsapp, :instagram, :facebook, :sexo, :twitter, :acodfornecedor, "
                       ":freq_pgto_fatura)"),
        QStringLiteral("matching (acodvendedor)")};
    // The password is the registry's own digest, copied as it is.
    p.Mapear = [uf, agora](const TIBSQL& L, TParams& D) {
        D.ParamByName(QStringLiteral("auf")).SetValue(NuloSeIgual(Campo(L, "auf"), uf));
        D.ParamByName(QStringLiteral("acodempresa")).SetValue(TDatabaseMigrator::Coalesce(Campo(L, "acodempresa"), QStringLiteral("1")));
        TextoOuNulo(D, "observacoes", Campo(L, "observacoes_memo"));
        D.ParamByName(QStringLiteral("inativo")).SetValue(TDatabaseMigrator::Coalesce(Campo(L, "inativo"), QStringLiteral("F")));
        D.ParamByName(QStringLiteral("dcadastro")).SetAsDateTime(agora);
        Nulos(D, {"conta_id", "whatsapp", "instagram", "facebook", "twitter", "acodfornecedor"});
        D.ParamByName(QStringLiteral("sexo")).SetAsString(QStringLiteral("M"));
        D.ParamByName(QStringLiteral("freq_pgto_fatura")).SetAsString(QStringLiteral("M"));
    };
    p.Contagem = ctVendedores;
    CopiarTabela(p);
}

void TDatabaseMigrator::ImportarUsuarios() {
    // The trigger that gives a new user a switched-off row per program is
    // switched off, in a session of its own committed at once, while the
    // users and their own rights are written; it is switched on again also
    // when a pass fails.
    const auto trigger = [this](bool Ativa) {
        IConnectionSessionPtr ddl = ConexaoDestino.NovaSessao();
        ddl->StartTransactionComParametros(ParametrosTransacao);
        NaSessao(*ddl, [&] {
            Rodar(*ddl, {Ativa ? QStringLiteral("alter trigger usuarios_permis active")
                               : QStringLiteral("alter trigger usuarios_permis inactive")});
        });
    };
    ExecutarPasso(QStringLiteral("USUARIOS"), [&](IConnectionSession& Origem, IConnectionSession& Destino) {
        Mensagem(QString::fromUtf8("Importando usuários..."));
        // A user of the company's own state is written without one, as the
        // registry screens keep them.
        const QString uf = UFEmpresaAtual();
        trigger(false);
        try {
            TPassada usuarios;
            usuarios.Progresso = QString::fromUtf8("Importando usuários...");
            usuarios.Origem = {QStringLiteral("select * from usuarios order by acodusuario")};
            usuarios.Destino = {
                QStringLiteral("update or insert into usuarios"),
                QStringLiteral("(acodusuario, anomeusuario, aendereco, acidade, abairro, auf, acep, afone, aemail,"),
                QStringLiteral(" asenha, gfoto, lsupervisor, lsupervisordecx, acodempresa, observacoes, inativo,"),
                QStringLiteral(" protegido, updated, lvendedor, cod_municipio, tipo, cod_vendedor)"),
                QStringLiteral("values"),
                QStringLiteral("(:acodusuario, :anomeusuario, :aendereco, :acidade, :abairro, :auf, :acep, :afone, "
                               ":aemail,"),
                QStringLiteral(" :asenha, :gfoto, :lsupervisor, :lsupervisordecx, :acodempresa, :observacoes, "
                               ":inativo,"),
                QStringLiteral(" :protegido, :updated, :lvendedor, :cod_municipio, :tipo, :cod_vendedor)"),
                QStringLiteral("matching (acodusuario)")};
            usuarios.Mapear = [uf](const TIBSQL& L, TParams& D) {
                D.ParamByName(QStringLiteral("auf")).SetValue(NuloSeIgual(Campo(L, "auf"), uf));
                D.ParamByName(QStringLiteral("asenha")).SetValue(SenhaGuardada(Campo(L, "asenha")));
                ComoTexto(D, "observacoes", Campo(L, "observacoes"));
                D.ParamByName(QStringLiteral("inativo")).SetValue(TDatabaseMigrator::Coalesce(Campo(L, "inativo"), QStringLiteral("F")));
                D.ParamByName(QStringLiteral("tipo")).SetAsString(QStringLiteral("U"));
                Nulos(D, {"cod_vendedor"});
            };
            Contagens[ctUsuarios] = CopiarLinhas(Origem, Destino, usuarios);

            Mensagem(QString::fromUtf8("Atualizando permissões dos usuários..."));
            // Its own loop: a skipped right still counts and shows in the
            // progress, as every row the source holds was read.
            const QString progresso = QString::fromUtf8("Atualizando as permissões dos usuários...");
            auto conta = Comando(Origem, {QStringLiteral("select count(*) from tabperm")});
            conta->ExecQuery();
            const int total = conta->Fields()[0].Value().toInt();
            auto alvo = Comando(
                Destino, {QStringLiteral("update or insert into tabperm "),
                          QStringLiteral("(acodusuario, acodprograma, lacessar, lgravar, lexcluir, lincluir, "
                                         "lconsultar, limprimir)"),
                          QStringLiteral("values "),
                          QStringLiteral("(:acodusuario, :acodprograma, :lacessar, :lgravar, :lexcluir, :lincluir, "
                                         ":lconsultar, :limprimir)"),
                          QStringLiteral("matching (acodusuario, acodprograma)")});
            alvo->Prepare();
            auto fonte = Comando(Origem, {QStringLiteral("select * from tabperm order by acodusuario")});
            fonte->ExecQuery();
            InicioPasso = ToQDateTime(Now());
            int linha = 1;
            for (; !fonte->Eof(); fonte->Next(), ++linha) {
                const QString programa = VarToStr(Campo(*fonte, "acodprograma"));
                if (!ProgramasNaoMigrados.contains(programa)) {
                    TParams& d = alvo->Params();
                    for (int i = 0; i < d.Count(); ++i) d[i].SetValue(fonte->FieldByName(d[i].Name()).Value());
                    try {
                        alvo->ExecQuery();
                    } catch (const Exception&) {
                        FLinhaRecusada = QStringLiteral("registro %1 (acodusuario=%2, acodprograma=%3)")
                                             .arg(linha)
                                             .arg(VarToStr(Campo(*fonte, "acodusuario")), programa);
                        throw;
                    }
                }
                TempoPasso = InicioPasso.msecsTo(ToQDateTime(Now()));
                Mensagem(QStringLiteral("%1: %2/%3").arg(progresso).arg(linha).arg(total));
                if (CancelamentoSolicitado) Abort();
            }
            Contagens[ctPermissoes] = linha - 1;
        } catch (...) {
            try {
                trigger(true);
            } catch (...) {
            }
            throw;
        }
        trigger(true);
    });
}

void TDatabaseMigrator::ImportarEstacoes() {
    TPassoTabela p;
    p.Controle = QStringLiteral("ESTACOES");
    p.Texto = QString::fromUtf8("Importando estações...");
    p.Progresso = QStringLiteral("Importando estacoes...");
    p.Origem = {QStringLiteral("select * from estacoes order by id")};
    // The station's sector is the first one: the start-up refuses a station
    // without one. The cash desk starts closed and without a reduction.
    p.Destino = {
        QStringLiteral("update or insert into estacoes "),
        QStringLiteral("(acodempresa, id, nome_desc, computer_name, full_path, numero_serie, tipo, perfil_id,"),
        QStringLiteral(" status, observacoes, nreg_env, nreg_rec, dtempo_env, dtempo_rec, dult_env, dult_rec,"),
        QStringLiteral(" setor_id, tipo_ecf, ult_cupom_nf, estagio_abert_cx, vr_suprim_cx, data_abert_cx,"),
        QStringLiteral(" estagio_fecham_cx, rz_id, conta_id_abertura_cx)"),
        QStringLiteral("values"),
        QStringLiteral("(:acodempresa, :id, :nome_desc, :computer_name, :full_path, :numero_serie, :tipo, :perfil_id,"),
        QStringLiteral(" :status, :observacoes, :nreg_env, :nreg_rec, :dtempo_env, :dtempo_rec, :dult_env, :dult_rec,"),
        QStringLiteral(" :setor_id, :tipo_ecf, :ult_cupom_nf, :estagio_abert_cx, :vr_suprim_cx, :data_abert_cx,"),
        QStringLiteral(" :estagio_fecham_cx, :rz_id, :conta_id_abertura_cx)"),
        QStringLiteral("matching (id)")};
    p.Mapear = [](const TIBSQL& L, TParams& D) {
        ComoTexto(D, "observacoes", Campo(L, "observacoes"));
        D.ParamByName(QStringLiteral("setor_id")).SetAsInteger(1);
        for (const char* c : {"tipo_ecf", "ult_cupom_nf", "estagio_abert_cx", "vr_suprim_cx"})
            D.ParamByName(QLatin1String(c)).SetValue(TDatabaseMigrator::Coalesce(Campo(L, c), 0));
        D.ParamByName(QStringLiteral("estagio_fecham_cx")).SetAsInteger(0);
        Nulos(D, {"rz_id", "conta_id_abertura_cx"});
    };
    p.Contagem = ctEstacoes;
    CopiarTabela(p);
}

void TDatabaseMigrator::ImportarECFs() {
    TPassoTabela p;
    p.Controle = QStringLiteral("ECF");
    p.Texto = QStringLiteral("Importando ECF's...");
    p.Origem = {QStringLiteral("select * from ecf order by id")};
    p.Destino = {QStringLiteral("update or insert into ecf"),
                 QStringLiteral("(id, num_serie, num_seq, marca, modelo, tipo)"),
                 QStringLiteral("values"),
                 QStringLiteral("(:id, :num_serie, :num_seq, :marca, :modelo, :tipo)"),
                 QStringLiteral("matching (id)")};
    p.Mapear = [](const TIBSQL& L, TParams& D) {
        D.ParamByName(QStringLiteral("tipo")).SetValue(TDatabaseMigrator::Coalesce(Campo(L, "tipo"), 1));
    };
    p.Contagem = ctECFs;
    CopiarTabela(p);
}

void TDatabaseMigrator::ImportarContabilistas() {
    TPassoTabela p;
    p.Controle = QStringLiteral("CONTABILISTA");
    p.Texto = QStringLiteral("Importando contabilistas...");
    p.Origem = {QStringLiteral("select * from contabilista order by row_id")};
    p.Destino = {
        QStringLiteral("update or insert into contabilista "),
        QStringLiteral("(row_id, codigo, nome, cpf, crc, cnpj, cep, endereco, numero, endereco_compl, bairro,"),
        QStringLiteral(" fone, fax, email, cod_municipio, acodempresa, cidade, uf, observacoes, celular)"),
        QStringLiteral("values"),
        QStringLiteral("(:row_id, :codigo, :nome, :cpf, :crc, :cnpj, :cep, :endereco, :numero, :endereco_compl, "
                       ":bairro,"),
        QStringLiteral(" :fone, :fax, :email, :cod_municipio, :acodempresa, :cidade, :uf, :observacoes, :celular)"),
        QStringLiteral("matching (row_id)")};
    p.Mapear = [](const TIBSQL& L, TParams& D) {
        const QString uf = VarToStr(Campo(L, "uf")).trimmed();
        ComoTexto(D, "uf", uf.isEmpty() ? QVariant() : QVariant(uf));
        ComoTexto(D, "observacoes", Campo(L, "observacoes"));
    };
    p.Contagem = ctContabilistas;
    CopiarTabela(p);
}

void TDatabaseMigrator::ImportarContas() {
    ExecutarPasso(QStringLiteral("CONTAS"), [&](IConnectionSession& Origem, IConnectionSession& Destino) {
        Mensagem(QStringLiteral("Importando contas..."));
        // Every account starts without a balance: the closing adjustment
        // sums the open titles of the customer or supplier it belongs to.
        // The group is another account, perhaps of a higher id: it is set
        // once every account is there.
        TPassada contas;
        contas.Progresso = QStringLiteral("Importando contas");
        contas.Origem = {QStringLiteral("select * from contas order by id ")};
        contas.Destino = {
            QStringLiteral("update or insert into contas"),
            QStringLiteral("(id, nome, numero, saldo, saldoinicial, datacriacao, data_ult_mov, tipo,"),
            QStringLiteral(" permite_saldo_negat, cliente_id, limite, check_limite, fornecedor_id, bloqueada,"),
            QStringLiteral(" motivo, acodempresa, grupo_id)"),
            QStringLiteral("values"),
            QStringLiteral("(:id, :nome, :numero, :saldo, :saldoinicial, :datacriacao, :data_ult_mov, :tipo,"),
            QStringLiteral(" :permite_saldo_negat, :cliente_id, :limite, :check_limite, :fornecedor_id, :bloqueada,"),
            QStringLiteral(" :motivo, :acodempresa, :grupo_id)"),
            QStringLiteral("matching (id)")};
        contas.Mapear = [](const TIBSQL&, TParams& D) {
            D.ParamByName(QStringLiteral("saldo")).SetAsInteger(0);
            Nulos(D, {"grupo_id"});
        };
        CopiarLinhas(Origem, Destino, contas);

        Mensagem(QStringLiteral("Atualizando os grupos..."));
        TPassada grupos;
        grupos.Progresso = QStringLiteral("Atualizando os grupos");
        grupos.Origem = {QStringLiteral("select id, grupo_id from contas where grupo_id is not null order by id")};
        grupos.Destino = {QStringLiteral("update contas set grupo_id = :grupo_id where id = :id")};
        CopiarLinhas(Origem, Destino, grupos);

        // The account automatic write-offs go to, when the source has one:
        // each company's own, since an account belongs to one company. A row
        // without a company is the first company's, as the settings step
        // writes it.
        auto parametros = Comando(
            Origem, {QStringLiteral("select coalesce(acodempresa, '1') acodempresa, bx_conta_id from tabparam "
                                    "where bx_conta_id is not null order by acodempresa")});
        auto baixa = Comando(Destino, {QStringLiteral("update tabparam set bx_conta_id = :bx_conta_id "
                                                      "where acodempresa = :acodempresa")});
        bool configurada = false;
        for (parametros->ExecQuery(); !parametros->Eof(); parametros->Next()) {
            for (const char* c : {"bx_conta_id", "acodempresa"})
                baixa->ParamByName(QLatin1String(c)).SetValue(Campo(*parametros, c));
            baixa->ExecQuery();
            configurada = true;
        }
        if (configurada) Mensagem(QString::fromUtf8("Importando contas conta de baixa automática configurada..."));
    });
}

void TDatabaseMigrator::ImportarPrazos() {
    TPassoTabela p;
    p.Controle = QStringLiteral("PRAZOS");
    p.Texto = QStringLiteral("Importando prazos...");
    p.Origem = {QStringLiteral("select * from prazos order by acodprazo")};
    p.Destino = {QStringLiteral("update or insert into prazos "),
                 QStringLiteral("(acodprazo, sprazo1, sprazo2, sprazo3, sprazo4, sprazo5, sprazo6, adescricao, vr_min)"),
                 QStringLiteral("values"),
                 QStringLiteral("(:acodprazo, :sprazo1, :sprazo2, :sprazo3, :sprazo4, :sprazo5, :sprazo6, :adescricao, "
                                ":vr_min)"),
                 QStringLiteral("matching (acodprazo)")};
    p.Mapear = [](const TIBSQL& L, TParams& D) {
        D.ParamByName(QStringLiteral("vr_min")).SetValue(TDatabaseMigrator::Coalesce(Campo(L, "vr_min"), 0));
    };
    p.Contagem = ctPrazos;
    CopiarTabela(p);
}

void TDatabaseMigrator::ImportarPerfisPgto() {
    ExecutarPasso(QStringLiteral("PERFIS_PGTO"), [&](IConnectionSession& Origem, IConnectionSession& Destino) {
        Mensagem(QStringLiteral("Importando perfis de pgto..."));
        TPassada perfis;
        perfis.Progresso = QStringLiteral("Importando perfis de pgto...");
        perfis.Origem = {QStringLiteral("select * from perfis_pgto order by id")};
        perfis.Destino = {QStringLiteral("update or insert into perfis_pgto"), QStringLiteral("(id, codigo, descricao)"),
                          QStringLiteral("values"), QStringLiteral("(:id, :codigo, :descricao)"),
                          QStringLiteral("matching (id)")};
        Contagens[ctPerfisPgto] = CopiarLinhas(Origem, Destino, perfis);

        TPassada itens;
        itens.Progresso = QStringLiteral("Importando items do perfis de pgto...");
        itens.Origem = {QStringLiteral("select * from perfis_pgto_items order by id")};
        itens.Destino = {QStringLiteral("update or insert into perfis_pgto_items"),
                         QStringLiteral("(id, perfil_id, forma_pgto_id, prazo_id)"), QStringLiteral("values"),
                         QStringLiteral("(:id, :perfil_id, :forma_pgto_id, :prazo_id)"), QStringLiteral("matching (id)")};
        // An item names its method by the target's id for the source's code;
        // one the source does not know keeps the id it had.
        itens.Mapear = [ids = IdsFormasPgto(Origem, Destino)](const TIBSQL& L, TParams& D) {
            const QVariant forma = Campo(L, "forma_pgto_id");
            if (Nulo(forma)) return;
            const auto achado = ids.constFind(forma.toInt());
            if (achado != ids.cend()) D.ParamByName(QStringLiteral("forma_pgto_id")).SetAsInteger(*achado);
        };
        Contagens[ctItensPerfisPgto] = CopiarLinhas(Origem, Destino, itens);
    });
}
