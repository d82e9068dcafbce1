#!/usr/bin/env python3
"""The README and docs/ against the tree.

- README.md has at most 200 lines and links every page of docs/ a newcomer needs.
- Every command of the README's shell blocks exists: a path in the checkout (executable), or a
  program on the PATH; every path in its folder tree exists.
- Every path in backticks, in the README and in the pages of docs/, that starts at a folder or
  file of the checkout exists (what the build or a run makes, build/ and var/, aside).
- Every relative link of those pages leads to a file, and every picture the guide links is there.
"""
import glob
import os
import re
import shlex
import shutil
import sys

ROOT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), '..', '..'))
PAGES = ['architecture', 'database', 'sandbox', 'printing', 'settings', 'testing', 'benchmarks', 'status']
MADE_AT_RUN_TIME = ('build', 'build-fuzz', 'var')
BUILTINS = {'cd', 'export', 'for', 'do', 'done', 'then', 'fi', 'if', 'echo', 'set'}

failures = []


def fail(where, what):
    failures.append(f'{where}: {what}')


def read(path):
    with open(path, encoding='utf-8') as f:
        return f.read()


def top_level():
    return {e for e in os.listdir(ROOT) if not e.startswith('.') and e not in MADE_AT_RUN_TIME}


TOP = top_level()


def exists(rel):
    rel = rel.rstrip('/')
    if any(c in rel for c in '*?['):
        return bool(glob.glob(os.path.join(ROOT, rel)))
    path = os.path.join(ROOT, rel)
    # a unit is named without its extension
    return os.path.exists(path) or os.path.exists(path + '.cpp') or os.path.exists(path + '.h')


def check_path(where, token):
    token = token.strip().rstrip('.,;:)')
    if not token or ' ' in token or '://' in token or token.startswith(('/', '~', '$')):
        return
    if any(c in token for c in '<>{}…=|"\'') or '...' in token:
        return
    first = token.split('/')[0]
    if '/' not in token and not token.endswith('.md'):
        return
    if first not in TOP:
        return
    if not exists(token):
        fail(where, f'names "{token}", which is not in the tree')


def fenced_blocks(text):
    return re.findall(r'^```(\w*)\n(.*?)^```', text, re.S | re.M)


def check_command(where, line):
    line = line.split(' #')[0].strip()
    if not line or line.startswith('#'):
        return
    for part in re.split(r'&&|\|\||\||;', line):
        try:
            words = shlex.split(part)
        except ValueError as e:
            fail(where, f'"{part.strip()}" does not parse: {e}')
            continue
        while words and re.match(r'^[A-Z_][A-Z0-9_]*=', words[0]):
            words.pop(0)
        if not words:
            continue
        command, args = words[0], words[1:]
        if '/' in command:
            path = os.path.join(ROOT, command)
            if command.split('/')[0] in MADE_AT_RUN_TIME:
                pass
            elif not os.path.isfile(path):
                fail(where, f'runs "{command}", which is not in the tree')
            elif not os.access(path, os.X_OK):
                fail(where, f'runs "{command}", which is not executable')
        elif command not in BUILTINS and shutil.which(command) is None:
            fail(where, f'runs "{command}", which is no program on the PATH')
        for arg in args:
            if '/' in arg and not arg.startswith('-'):
                check_path(where, arg)


def is_png(path):
    with open(path, 'rb') as f:
        return f.read(8) == b'\x89PNG\r\n\x1a\n'


def links(text):
    # links, not pictures (those are checked apart)
    return re.findall(r'(?<!!)\[[^\]]*\]\(([^)\s]+)\)', text)


def check_links(page, text):
    base = os.path.dirname(page)
    for target in links(text):
        if '://' in target or target.startswith('#') or target.startswith('mailto:'):
            continue
        path = os.path.normpath(os.path.join(base, target.split('#')[0]))
        if not os.path.exists(path):
            fail(os.path.relpath(page, ROOT), f'links "{target}", which is not there')


def check_inline_paths(page, text):
    where = os.path.relpath(page, ROOT)
    prose = re.sub(r'^```.*?^```', '', text, flags=re.S | re.M)
    for token in re.findall(r'`([^`\n]+)`', prose):
        for word in token.split():
            check_path(where, word)


readme_path = os.path.join(ROOT, 'README.md')
readme = read(readme_path)
lines = readme.count('\n')
if lines > 200:
    fail('README.md', f'{lines} lines, more than 200')

for language, block in fenced_blocks(readme):
    for n, line in enumerate(block.splitlines(), 1):
        if language in ('sh', 'bash'):
            check_command(f'README.md (shell block, "{line.strip()}")', line)
        elif language == '':
            # the folder tree: each line starts with the folders it describes
            for folder in re.findall(r'^((?:[\w.-]+/\s*)+)', line):
                for name in folder.split():
                    if name.rstrip('/') not in MADE_AT_RUN_TIME and not exists(name):
                        fail('README.md (folder tree)', f'"{name}" is not in the tree')

readme_links = {os.path.normpath(os.path.join(ROOT, t.split('#')[0])) for t in links(readme)}
for page in PAGES + ['guia/README']:
    path = os.path.join(ROOT, 'docs', page + '.md')
    if not os.path.isfile(path):
        fail('docs/', f'{page}.md is missing')
    elif path not in readme_links:
        fail('README.md', f'does not link docs/{page}.md')

pages = [readme_path] + sorted(glob.glob(os.path.join(ROOT, 'docs', '*.md'))) + \
        sorted(glob.glob(os.path.join(ROOT, 'docs', 'guia', '*.md')))
for page in pages:
    text = read(page)
    check_links(page, text)
    check_inline_paths(page, text)

guide = sorted(glob.glob(os.path.join(ROOT, 'docs', 'guia', '*.md')))
pictures = 0
for page in guide:
    for target in re.findall(r'!\[[^\]]*\]\(([^)\s]+)\)', read(page)):
        pictures += 1
        path = os.path.join(os.path.dirname(page), target)
        if not os.path.isfile(path) or os.path.getsize(path) == 0:
            fail(os.path.relpath(page, ROOT), f'shows "{target}", which scripts/docs-shots.sh did not make')
        elif not is_png(path):
            fail(os.path.relpath(page, ROOT), f'"{target}" is no PNG')
if guide and pictures == 0:
    fail('docs/guia/', 'the guide shows no screen')

for f in failures:
    print(f)
print(f'{len(pages)} pages, {pictures} pictures of the guide: {len(failures)} faults')
sys.exit(1 if failures else 0)
