#!/usr/bin/env bash
# Runs the results server the way a real host does, on this machine only: nginx and PHP-FPM with
# the configurations beside this script, and PostgreSQL (a new cluster made with initdb) or
# SQLite. Everything runs as an unprivileged user, listens on 127.0.0.1 and lives in a temporary
# folder that is removed afterwards, whatever happens.
#
#   server/deploy/local.sh [OPTIONS] [-- COMMAND [ARG...]]
#     --backend pgsql|sqlite     where the results live (default pgsql)
#     --workers N                PHP-FPM workers (default 8)
#     --uploads-per-minute N     uploads one address may store a minute (default 30, 0: no limit)
#     --small-disk SIZE          the database on a filesystem of SIZE (e.g. 2m), to see it fill up
#                                (needs root: it mounts a tmpfs)
#     --user NAME                the unprivileged user when started as root (default tarvik,
#                                created when missing)
#
# COMMAND runs while the server is up, with TARVIK_DEPLOY_URL (http://127.0.0.1:PORT),
# TARVIK_DEPLOY_DIR, TARVIK_DEPLOY_BACKEND, TARVIK_DEPLOY_WORKERS and the TARVIK_RESULTS_* settings
# that reach the same database; "$TARVIK_DEPLOY_DIR/control pg-stop|pg-start|fpm-stop|fpm-start"
# stops and starts PostgreSQL or PHP-FPM, and "control psql ARGS" runs psql as the superuser. The script exits with COMMAND's status.
# Without COMMAND it prints the address and waits for Ctrl-C.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
server=$(cd "$here/.." && pwd)
backend=pgsql
workers=8
per_minute=30
small_disk=
pg_bin=
pg_port=
user=tarvik
while [ $# -gt 0 ]; do
    case $1 in
        --backend) backend=$2; shift 2 ;;
        --workers) workers=$2; shift 2 ;;
        --uploads-per-minute) per_minute=$2; shift 2 ;;
        --small-disk) small_disk=$2; shift 2 ;;
        --user) user=$2; shift 2 ;;
        --) shift; break ;;
        *) echo "local.sh: unknown option $1" >&2; exit 2 ;;
    esac
done
case $backend in pgsql|sqlite) ;; *) echo "local.sh: --backend is pgsql or sqlite" >&2; exit 2 ;; esac

need() {
    if [ -z "$1" ] || [ ! -x "$1" ]; then
        echo "local.sh: $2 is not installed (tools/install-deps.sh installs it)" >&2
        exit 1
    fi
}
nginx_bin=$(command -v nginx || ls /usr/sbin/nginx 2>/dev/null || true)
fpm_bin=$(command -v php-fpm || ls /usr/sbin/php-fpm* 2>/dev/null | sort -V | tail -n 1 || true)
need "$nginx_bin" nginx
need "$fpm_bin" php-fpm
if [ "$backend" = pgsql ]; then
    pg_bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1 || true)
    need "$pg_bin/initdb" "PostgreSQL"
    php -r 'exit(extension_loaded("pdo_pgsql") ? 0 : 1);' || { echo "local.sh: php-pgsql is not installed" >&2; exit 1; }
fi

# Root starts the daemons as the unprivileged user; anyone else runs them as themselves.
as_user=()
if [ "$(id -u)" -eq 0 ]; then
    if ! id "$user" >/dev/null 2>&1; then
        useradd --system --no-create-home --home-dir /nonexistent --shell /usr/sbin/nologin "$user"
    fi
    as_user=(runuser -u "$user" --)
else
    user=$(id -un)
fi
group=$(id -gn "$user")

dir=$(mktemp -d "${TMPDIR:-/tmp}/tarvik-deploy.XXXXXX")
chmod 0755 "$dir"
mounted=
cleanup() {
    local status=$?
    trap - EXIT INT TERM
    for pidfile in "$dir/nginx/nginx.pid" "$dir/fpm/fpm.pid"; do
        if [ -s "$pidfile" ]; then
            kill -QUIT "$(cat "$pidfile")" 2>/dev/null || true
        fi
    done
    if [ -f "$dir/pg/data/postmaster.pid" ]; then
        "${as_user[@]}" "$pg_bin/pg_ctl" -D "$dir/pg/data" -m fast -w stop >/dev/null 2>&1 || true
    fi
    for _ in $(seq 50); do
        [ -s "$dir/nginx/nginx.pid" ] || [ -s "$dir/fpm/fpm.pid" ] || break
        kill -0 "$(cat "$dir/nginx/nginx.pid" 2>/dev/null || echo 0)" 2>/dev/null ||
            kill -0 "$(cat "$dir/fpm/fpm.pid" 2>/dev/null || echo 0)" 2>/dev/null || break
        sleep 0.1
    done
    [ -n "$mounted" ] && umount "$mounted" 2>/dev/null
    rm -rf "$dir"
    exit "$status"
}
trap cleanup EXIT
trap 'exit 130' INT TERM HUP PIPE

free_port() {
    php -r '$s = stream_socket_server("tcp://127.0.0.1:0"); $n = stream_socket_get_name($s, false); echo substr($n, strrpos($n, ":") + 1);'
}

# The code, copied where the unprivileged user can read it: the checkout may sit in a private
# home folder.
mkdir -p "$dir/app/server/data" "$dir/nginx" "$dir/fpm" "$dir/log"
cp -r "$server/public" "$server/lib" "$server/schema" "$dir/app/server/"
data=$dir/app/server/data
if [ -n "$small_disk" ]; then
    mkdir -p "$dir/small"
    mount -t tmpfs -o "size=$small_disk,mode=0755" tmpfs "$dir/small"
    mounted=$dir/small
    data=$dir/small
fi
chown -R "$user:$group" "$dir"

environment=()
if [ "$backend" = pgsql ]; then
    pg_port=$(free_port)
    password=$(head -c 18 /dev/urandom | od -An -tx1 | tr -d ' \n')
    mkdir -p "$dir/pg"
    chown "$user:$group" "$dir/pg"
    "${as_user[@]}" "$pg_bin/initdb" -D "$dir/pg/data" -E UTF8 --locale=C.UTF-8 --no-sync \
        --auth-local=peer --auth-host=scram-sha-256 >"$dir/log/initdb.log" 2>&1 ||
        { cat "$dir/log/initdb.log" >&2; exit 1; }
    cat >>"$dir/pg/data/postgresql.conf" <<EOF
listen_addresses = '127.0.0.1'
port = $pg_port
unix_socket_directories = '$dir/pg'
max_connections = $((workers * 2 + 20))
shared_buffers = 256MB
maintenance_work_mem = 256MB
max_wal_size = 4GB
EOF
    "${as_user[@]}" "$pg_bin/pg_ctl" -D "$dir/pg/data" -l "$dir/log/postgresql.log" -w start >/dev/null
    psql_admin=("${as_user[@]}" "$pg_bin/psql" -h "$dir/pg" -p "$pg_port" -d postgres -v ON_ERROR_STOP=1 -qAt)
    tablespace=
    if [ -n "$small_disk" ]; then
        mkdir -p "$data/pg" && chown "$user:$group" "$data/pg"
        "${psql_admin[@]}" -c "CREATE TABLESPACE small LOCATION '$data/pg'"
        tablespace="TABLESPACE small"
    fi
    # The web role owns its database and nothing else. A stuck query or lock ends in an error
    # (and a 503) instead of holding a PHP worker.
    "${psql_admin[@]}" <<EOF
CREATE ROLE tarvik_web LOGIN PASSWORD '$password';
ALTER ROLE tarvik_web SET statement_timeout = '10s';
ALTER ROLE tarvik_web SET lock_timeout = '3s';
CREATE DATABASE tarvik OWNER tarvik_web $tablespace;
EOF
    export TARVIK_RESULTS_DSN="pgsql:host=127.0.0.1;port=$pg_port;dbname=tarvik"
    export TARVIK_RESULTS_USER=tarvik_web TARVIK_RESULTS_PASSWORD=$password
    environment+=("env[TARVIK_RESULTS_DSN] = \"$TARVIK_RESULTS_DSN\""
                  "env[TARVIK_RESULTS_USER] = \"$TARVIK_RESULTS_USER\""
                  "env[TARVIK_RESULTS_PASSWORD] = \"$TARVIK_RESULTS_PASSWORD\"")
else
    unset TARVIK_RESULTS_DSN TARVIK_RESULTS_USER TARVIK_RESULTS_PASSWORD
    export TARVIK_RESULTS_DB=$data/results.sqlite
    environment+=("env[TARVIK_RESULTS_DB] = \"$TARVIK_RESULTS_DB\"")
fi
port=$(free_port)
# Debian's fastcgi_params hands PHP the host without the port; the reply page's links need it.
environment+=("env[TARVIK_UPLOADS_PER_MINUTE] = \"$per_minute\""
              "env[TARVIK_PUBLIC_URL] = \"http://127.0.0.1:$port\"")

fill() {  # fill TEMPLATE OUTPUT: puts this run's values for the @NAME@ marks
    php -r '
        $values = [];
        foreach (array_slice($argv, 3) as $pair) {
            [$name, $value] = explode("=", $pair, 2);
            $values["@$name@"] = $value;
        }
        file_put_contents($argv[2], strtr(file_get_contents($argv[1]), $values));' -- "$1" "$2" \
        "LISTEN=127.0.0.1:$port" "SERVER_NAME=localhost" "SERVER_DIR=$dir/app/server" \
        "FPM_SOCKET=$dir/fpm/php-fpm.sock" "USER=$user" "GROUP=$group" "WORKERS=$workers" \
        "LOG_DIR=$dir/log" "ENV=$(printf '%s\n' "${environment[@]}")"
}

fill "$here/php-fpm-pool.conf" "$dir/fpm/pool.conf"
# The whole of PHP-FPM runs as the user, so the pool's user and group would only draw notices.
sed -i '/^user = /d; /^group = /d' "$dir/fpm/pool.conf"
cat >"$dir/fpm/php-fpm.conf" <<EOF
[global]
pid = $dir/fpm/fpm.pid
error_log = $dir/log/fpm.log
daemonize = yes
include = $dir/fpm/pool.conf
EOF
fill "$here/nginx-site.conf" "$dir/nginx/site.conf"
mkdir -p "$dir/nginx/temp"
cp /etc/nginx/fastcgi_params /etc/nginx/mime.types "$dir/nginx/"
cat >"$dir/nginx/nginx.conf" <<EOF
worker_processes 1;
pid $dir/nginx/nginx.pid;
error_log $dir/log/nginx-error.log;
events { worker_connections 2048; }
http {
    include $dir/nginx/mime.types;
    default_type application/octet-stream;
    access_log off;
    sendfile on;
    client_body_temp_path $dir/nginx/temp/body;
    fastcgi_temp_path $dir/nginx/temp/fastcgi;
    proxy_temp_path $dir/nginx/temp/proxy;
    uwsgi_temp_path $dir/nginx/temp/uwsgi;
    scgi_temp_path $dir/nginx/temp/scgi;
    include $dir/nginx/site.conf;
}
EOF
chown -R "$user:$group" "$dir/fpm" "$dir/nginx" "$dir/log"

"${as_user[@]}" "$fpm_bin" --fpm-config "$dir/fpm/php-fpm.conf" ||
    { cat "$dir/log/fpm.log" >&2; exit 1; }
"${as_user[@]}" "$nginx_bin" -p "$dir/nginx" -c "$dir/nginx/nginx.conf" -e "$dir/log/nginx-error.log" ||
    { cat "$dir/log/nginx-error.log" >&2; exit 1; }
for _ in $(seq 100); do
    php -r 'exit(@fsockopen("127.0.0.1", (int) $argv[1]) ? 0 : 1);' "$port" && break
    sleep 0.05
done

cat >"$dir/control" <<EOF
#!/usr/bin/env bash
# Stops or starts this run's PostgreSQL or PHP-FPM, or runs psql as PostgreSQL's superuser.
set -euo pipefail
case \${1:-} in
    pg-stop) exec ${as_user[*]} "$pg_bin/pg_ctl" -D "$dir/pg/data" -m fast -w stop ;;
    pg-start) exec ${as_user[*]} "$pg_bin/pg_ctl" -D "$dir/pg/data" -l "$dir/log/postgresql.log" -w start ;;
    fpm-stop)
        pid=\$(cat "$dir/fpm/fpm.pid")
        kill -QUIT "\$pid"
        for _ in \$(seq 100); do kill -0 "\$pid" 2>/dev/null || exit 0; sleep 0.05; done
        exit 1 ;;
    fpm-start) exec ${as_user[*]} "$fpm_bin" --fpm-config "$dir/fpm/php-fpm.conf" ;;
    psql) shift; exec ${as_user[*]} "$pg_bin/psql" -h "$dir/pg" -p "${pg_port:-0}" -d tarvik -v ON_ERROR_STOP=1 "\$@" ;;
    *) echo "usage: control pg-stop|pg-start|fpm-stop|fpm-start|psql [ARGS]" >&2; exit 2 ;;
esac
EOF
chmod 0755 "$dir/control"

export TARVIK_DEPLOY_URL=http://127.0.0.1:$port TARVIK_DEPLOY_DIR=$dir TARVIK_DEPLOY_BACKEND=$backend
export TARVIK_DEPLOY_WORKERS=$workers
if [ $# -eq 0 ]; then
    echo "Results server ($backend, nginx + PHP-FPM as $user): $TARVIK_DEPLOY_URL/  (Ctrl-C stops it)"
    while true; do sleep 3600; done
fi
set +e
"$@"
